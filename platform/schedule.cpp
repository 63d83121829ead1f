/*
 * Keeps timers, tweens and signal listeners on a clock that moves only when told to. A tween is a
 * one-shot timer that also carries a move, which places its clip for the current time. The calls
 * belong in the order nextTimer, moveTo, runNextTimer, as the last does not look at the clock
 * itself. In that order a tween reaches its end before its completion runs.
 */
#include "platform/schedule.h"

#include <utility>

namespace latchkey {
namespace {

double eased(Ease ease, double t) {
    // The exponential curve only gets to 1 - 2^-10 at t = 1, so the end is set exactly. Halfway it
    // gives 0.96875, the standard one 0.75.
    if (t >= 1) {
        return 1;
    }
    return ease == Ease::exponentialOut ? 1 - std::pow(2, -10 * t) : t * (2 - t);
}

} // namespace

void Schedule::addTimer(Owner owner, Millis delay, Millis interval, Action action) {
    _timers.push_back({owner, _now + delay, interval, std::move(action)});
}

void Schedule::addTween(Owner owner, const Clip& clip, Tween tween) {
    // The replaced tween's completion never runs. Plain timers hold an empty clip, which must not
    // match here.
    std::erase_if(_timers, [&](const Timer& timer) { return clip && timer.tweened == clip; });
    addTimer(owner, tween.duration, 0ms, std::exchange(tween.onComplete, {}));
    _timers.back().tweened = clip;
    _timers.back().move = [this, clip, tween, start = _now, position = clip.position(), scale = clip.scale(),
                           rotation = clip.rotation()] {
        const double t = eased(tween.ease, tween.duration > 0ms ? 1.0 * (_now - start) / tween.duration : 1);
        if (tween.position) {
            clip.setPosition({std::lerp(position.x, tween.position->x, t), std::lerp(position.y, tween.position->y, t)});
        }
        if (tween.scale) {
            clip.setScale(std::lerp(scale, *tween.scale, t));
        }
        if (tween.rotation) {
            clip.setRotation(std::lerp(rotation, *tween.rotation, t));
        }
    };
}

void Schedule::addListener(Owner owner, Signal signal, Action action) {
    _listeners.push_back({owner, signal, std::make_shared<Action>(std::move(action))});
}

void Schedule::cancel(Owner owner) {
    const auto owned = [owner](const auto& entry) {
        return entry.owner.scope == owner.scope || entry.owner.movie == owner.movie;
    };
    std::erase_if(_timers, owned);
    std::erase_if(_listeners, owned);
}

std::optional<Millis> Schedule::nextTimer() const {
    return _timers.empty() ? std::nullopt : std::optional(std::ranges::min_element(_timers, {}, &Timer::due)->due);
}

bool Schedule::tweening() const {
    return std::ranges::any_of(_timers, [](const Timer& timer) { return timer.move != nullptr; });
}

bool Schedule::awaits(Signal signal) const {
    return std::ranges::count(_listeners, signal, &Listener::signal) > 0;
}

bool Schedule::unfinished() const {
    return std::ranges::count(_timers, 0ms, &Timer::interval) > 0;
}

void Schedule::moveTo(Millis time) {
    _now = time;
    for (const Timer& timer : _timers) {
        if (timer.move) {
            timer.move();
        }
    }
}

void Schedule::runNextTimer() {
    const auto timer = std::ranges::min_element(_timers, {}, &Timer::due);
    // Copied, and the list settled first, since the action may cancel its own timer or add others.
    const Action action = timer->action;
    if (timer->interval > 0ms) {
        // Counted from the due time, so late runs add no drift: due at 100 with an interval of 50,
        // it is next due at 150 even if it runs at 120.
        timer->due += timer->interval;
    } else {
        _timers.erase(timer);
    }
    if (action) {
        action();
    }
}

// A listener that is added meanwhile does not hear this signal, and one that is cancelled meanwhile no longer does.
void Schedule::raise(Signal signal) {
    std::vector<std::weak_ptr<Action>> audience;
    for (const Listener& listener : _listeners) {
        if (listener.signal == signal) {
            audience.push_back(listener.action);
        }
    }
    for (const auto& listener : audience) {
        // Holding the action keeps it alive while it runs, even if it cancels itself.
        if (const auto action = listener.lock()) {
            (*action)();
        }
    }
}

} // namespace latchkey
