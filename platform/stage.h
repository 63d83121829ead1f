// The running app: the display tree, the pointer and the passing of time. It has no clock of its own; its host tells it
// the time. Each input and each moment that falls due is one turn, whose store writes are committed together.
#pragma once

#include "platform/movie.h"
#include "platform/schedule.h"

namespace latchkey {

// Makes the code that goes with a package.
using Catalogue = std::function<std::unique_ptr<Program>(Movie& movie)>;

class Stage {
public:
    Stage(Services services, Catalogue catalogue);
    ~Stage();

    // Loads the package that is the root of the tree. False, with a line on stderr, if it cannot.
    bool start(const std::string& package);

    void pointerDown(Point point);
    void pointerMove(Point point);
    void pointerUp(Point point);
    void pointerLeave();
    void activate();
    void deactivate();

    Millis now() const { return _schedule.now(); }
    void advanceTo(Millis time);
    // When something will next happen by itself.
    std::optional<Millis> nextDue() const;
    // Whether the picture changes between those moments too.
    bool tweening() const { return _schedule.tweening(); }
    // Whether an animation, a tween or a delay is under way.
    bool busy() const { return wantsFrames() || _schedule.unfinished(); }

    Clip root() const;
    Clip targetAt(Point point) const;
    bool handCursor() const;
    Point pointer() const { return _pointer; }
    // The package loaded last that is still on the stage.
    const Movie* front() const;
    // The store of the package loaded last, if it has one.
    const Store* store() const;

    // A mismatch between code and art. Play goes on; tests fail.
    void reportFault(const std::string& message);
    const std::vector<std::string>& faults() const { return _faults; }

    // For the platform's own use.
    const Services& services() const { return _services; }
    Schedule& schedule() { return _schedule; }
    std::filesystem::path packageFile(const std::string& name) const;
    Movie* load(const std::string& package);
    int newNodeId() { return ++_lastNodeId; }
    void keepPlaying(const std::shared_ptr<Node>& node);
    void startDrag(const Scope& owner, const Clip& clip, std::optional<Rect> limits);
    void stopDrag(const Scope& owner);

private:
    struct Drag {
        const Scope* owner;
        Clip clip;
        Point grip;
        std::optional<Rect> limits;
    };

    void movePointer(Point point);
    void hover(const Clip& target);
    void followPointer() const;
    bool wantsFrames() const;
    Millis nextFrame() const;
    void runFrame();
    void endTurn();

    Services _services;
    Catalogue _catalogue;
    Schedule _schedule;
    std::vector<Clip> _playing;
    Millis _lastFrame{};
    Point _pointer;
    Clip _pressed;
    Clip _hovered;
    std::optional<Drag> _drag;
    int _lastNodeId = 0;
    std::vector<std::string> _faults;
    std::vector<std::unique_ptr<Movie>> _movies;
};

} // namespace latchkey
