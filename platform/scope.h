// The owner of everything that goes on by itself: delays, tweens, frame ticks, a drag and stage handlers.
#pragma once

#include "platform/clip.h"

#include <chrono>
#include <optional>

namespace latchkey {

class Movie;
class Stage;

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

enum class Ease { standard, exponentialOut };

// Moves what it names from the present value straight to the given one.
struct Tween {
    Millis duration{};
    std::optional<Point> position;
    std::optional<double> scale;
    std::optional<double> rotation;
    Ease ease = Ease::standard;
    Action onComplete;
};

// What a scope starts ends when it is cancelled or destroyed, or when its package is unloaded.
class Scope {
public:
    explicit Scope(Movie& movie);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void after(Millis delay, Action action);
    void every(Millis interval, Action action);
    // Runs at each of the timelines' 24 frames a second, and so keeps the app awake: cancel it when nothing moves.
    void everyFrame(Action action);
    // Takes the place of a tween that is still running on the clip.
    void tween(const Clip& clip, Tween tween);

    // The clip follows the pointer from where it was grabbed; `limits` confines its position, in its parent's coordinates.
    void startDrag(const Clip& clip, std::optional<Rect> limits = {});
    void stopDrag();
    Point pointer() const;

    // These run whatever lies under the pointer and whatever input is switched off.
    void onStageRelease(Action action);
    void onStageLeave(Action action);
    void onActivate(Action action);
    void onDeactivate(Action action);
    // Runs once a package has been loaded and has started, whichever package it is.
    void onPackageLoaded(Action action);

    // Ends all of it. The scope can be used again.
    void cancel();

private:
    Stage& _stage;
    const Movie& _movie;
};

} // namespace latchkey
