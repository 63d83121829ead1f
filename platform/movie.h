// A running package: its clips, its code, its store, and its way to the services.
#pragma once

#include "platform/links.h"
#include "platform/services.h"
#include "platform/store.h"

namespace latchkey {

class Stage;

// The code of a package. Its constructor attaches the first-frame scripts.
class Program {
public:
    Program() = default;
    virtual ~Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
};

class Movie {
public:
    // Throws if the package cannot be read.
    Movie(Stage& stage, std::string name);
    ~Movie();

    void run(std::unique_ptr<Program> program);
    // Takes it off the stage and ends all that it started.
    void end();
    bool ended() const { return !root(); }

    const std::string& name() const { return _name; }
    Stage& stage() const { return _stage; }
    Clip root() const { return Clip(_root); }
    const Package& package() const { return _package; }
    const Timelines& timelines() const { return _package.timelines(); }

    // A package has one store, which no other package sees.
    Store& openStore(std::string_view name);
    Store* store() const { return _store.get(); }

    void playEffect(std::string_view name, double volume) const;
    void playMusic(std::string_view name, double volume) const;
    void setMusicVolume(double volume) const;
    // Of the whole app.
    void stopAllSounds() const;

    void openLink(const std::string& url, const std::vector<QueryVariable>& query = {}) const;
    void setKeepAwake(bool awake) const;
    Portal& portal() const;

private:
    std::optional<Sound> sound(std::string_view name) const;

    Stage& _stage;
    std::string _name;
    Package _package;
    std::shared_ptr<Node> _root;
    std::unique_ptr<Store> _store;
    std::unique_ptr<Program> _program;
};

} // namespace latchkey
