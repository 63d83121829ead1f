// Everything that is waiting for a time or a signal, with the scope that owns it.
#pragma once

#include "platform/scope.h"

#include <list>

namespace latchkey {

enum class Signal { frame, stageRelease, stageLeave, activate, deactivate, packageLoaded };

class Schedule {
public:
    struct Owner {
        const Scope* scope = nullptr;
        const Movie* movie = nullptr;
    };

    Millis now() const { return _now; }

    // A repeating timer has an interval.
    void addTimer(Owner owner, Millis delay, Millis interval, Action action);
    void addTween(Owner owner, const Clip& clip, Tween tween);
    void addListener(Owner owner, Signal signal, Action action);
    // Ends what belongs to either the scope or the movie.
    void cancel(Owner owner);

    std::optional<Millis> nextTimer() const;
    bool tweening() const;
    bool awaits(Signal signal) const;
    // Whether a one-shot timer or a tween is still to end.
    bool unfinished() const;

    // Sets the time, and moves the tweened clips to match.
    void moveTo(Millis time);
    // Runs the timer that has been due longest; of equals, the one set first.
    void runNextTimer();
    void raise(Signal signal);

private:
    struct Timer {
        Owner owner;
        Millis due;
        Millis interval;
        Action action;
        Clip tweened;
        Action move;
    };
    struct Listener {
        Owner owner;
        Signal signal;
        std::shared_ptr<Action> action;
    };

    Millis _now{};
    std::list<Timer> _timers;
    std::vector<Listener> _listeners;
};

} // namespace latchkey
