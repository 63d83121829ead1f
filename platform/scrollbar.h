// An upright scrollbar on a track clip whose child "thumb" is drawn at its top.
#pragma once

#include "platform/scope.h"

namespace latchkey {

class Scrollbar {
public:
    // Reports the thumb's place as a fraction from 0 to 1. A press on the track moves the thumb there; the thumb drags.
    Scrollbar(Movie& movie, const Clip& track, std::function<void(double)> onScroll);
    ~Scrollbar();

private:
    void grab(const Clip& target);
    void report();

    Scope _drag;
    Clip _track;
    Clip _thumb;
    Rect _travel;
    double _fraction = 0;
    std::function<void(double)> _onScroll;
};

} // namespace latchkey
