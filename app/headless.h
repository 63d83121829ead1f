// The whole app without a window, on a virtual clock. What would leave it is written to a log.
#pragma once

#include "app/games.h"
#include "platform/stand_ins.h"

#include <utility>

namespace latchkey {

class Painter;

class Headless : private Speaker, private Device {
public:
    struct Options {
        std::filesystem::path saves;
        std::filesystem::path packages = packageFolder();
        std::vector<const Game*> games = allGames();
        bool advertising = LATCHKEY_ADVERTISING;
        // Takes the place of the app's own code.
        Catalogue catalogue;
        std::string root = shellPackage;
    };

    // Throws if the root package cannot be loaded.
    explicit Headless(const Options& options);
    ~Headless() override;

    Stage& stage() { return _stage; }
    void wait(Millis time) { _stage.advanceTo(_stage.now() + time); }
    // A point where a press now reaches the clip: itself if possible, else something inside it.
    std::optional<Point> at(const Clip& clip) const;
    void shot(const std::filesystem::path& file, double scale = 1);

    std::vector<std::string> takeLog() { return std::exchange(_log, {}); }
    // Empty while no music plays.
    std::optional<double> musicVolume() const { return _musicVolume; }
    bool keptAwake() const { return _keptAwake; }

private:
    void playEffect(const Sound& sound, double volume) override;
    void playMusic(const Sound& sound, double volume) override;
    void setMusicVolume(double volume) override;
    void stopAll() override { _musicVolume.reset(); }
    void setKeepAwake(bool awake) override { _keptAwake = awake; }
    void openInBrowser(const std::string& url) override { _log.push_back("link " + url); }

    std::vector<std::string> _log;
    std::optional<double> _musicVolume;
    bool _keptAwake = false;
    Journal _journal;
    LocalPortal _portal;
    Stage _stage;
    std::unique_ptr<Painter> _painter;
};

} // namespace latchkey
