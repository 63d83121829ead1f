// Plays the whole app as a person would, by pointer input on a virtual clock, for tests written in the player's terms.
#pragma once

#include "app/headless.h"
#include "tests/support/scratch_folder.h"

namespace latchkey::test {

// A step that cannot be done (no such clip, nowhere to tap it, input that never comes back, a fault reported by the
// platform) throws, and so fails the test. Clips are named by their path from the game's timeline: "zm3_mc/q1".
// Before a tap it closes any interstitial and the shell's pause overlay.
// With LATCHKEY_SHOTS set to a folder, every step leaves a numbered picture there.
class Player {
public:
    // Starts the app with an empty save folder and chooses the game from the menu.
    explicit Player(int game, Headless::Options options = {});

    // Kills the app, starts it again and chooses the same game.
    void restart();
    void home();
    void choose(int game);

    // These wait afterwards until nothing moves any more.
    void tap(std::string_view path);
    void tap(std::string_view prefix, const std::vector<int>& numbers);
    void drag(std::string_view path, std::string_view ontoPath);
    // Walks to a room or close-up by arrows and hotspots, closing an examine view first.
    void go(std::string_view scene);
    // Taps "obj<item>" in the scene or in its clip, and expects it in the inventory.
    void take(ItemId item);
    void take(std::string_view scene, const Items& items);
    // Scrolls to the item and drags it onto the scene's clip, or onto the one named.
    void use(ItemId item, std::string_view targetPath = {});
    void use(std::string_view scene, const Items& items);
    void examine(ItemId item);
    // Steps the dials of the scene's lock to these frames and taps lock1.
    void dial(const std::vector<int>& frames);
    // Goes to a lock, dials its code and takes what it held.
    void unlock(std::string_view scene, const std::vector<int>& frames, const Items& rewards);
    // Presses these buttons of the scene's tap sequence.
    void press(const std::vector<int>& buttons);
    // Taps the scene's clip, which is a prop.
    void open();
    // Skips the framed puzzle that is shown.
    void skip();

    // These do not wait.
    void touch(std::string_view path);
    void pointerDown(Point point);
    void pointerMove(Point point);
    void pointerUp(Point point);
    // A point at which a press reaches the clip.
    std::optional<Point> at(const Clip& clip) const;
    // The item's slot, scrolled into view.
    Clip slotOf(ItemId item);
    void scrollTo(const Clip& slot);
    void dismissShell();

    void wait(Millis time);
    void settle();

    std::string scene() const;
    Clip clip(std::string_view path = {}) const;
    // Whether the clip exists and is visible.
    bool sees(std::string_view path) const;
    bool glows(std::string_view path) const;
    // The saved value of a progress variable.
    int stored(std::string_view variable) const;
    Items held() const;
    // What left the app since the last call: "sound click", "link https://...", "banner", "ad preload", ...
    std::vector<std::string> log();

    const Game& rules() const;
    Headless& app() const { return *_app; }
    const std::filesystem::path& saveFolder() const { return _options.saves; }

    // Is called in every step, after its input and before its animation.
    Action beforeSettling;

private:
    Clip find(std::string_view path) const;
    Clip sceneClip() const;
    Point reach(const Clip& clip, std::string_view what);
    void tap(const Clip& clip, std::string_view what);
    void dragTo(Point from, Point to, std::string_view what);
    void walkTo(std::string_view room);
    void check() const;
    [[noreturn]] void fail(const std::string& reason) const;
    void finishStep(std::string_view what);

    ScratchFolder _scratch;
    Headless::Options _options;
    std::unique_ptr<Headless> _app;
    int _game = 0;
    int _steps = 0;
};

} // namespace latchkey::test
