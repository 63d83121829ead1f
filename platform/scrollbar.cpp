/*
 * Turns presses and drags on a track into fractions of the thumb's travel. A press starts a drag,
 * each frame of it reports, and letting go or leaving the stage reports once more and ends it.
 * Only a changed fraction reaches the callback.
 */
#include "platform/scrollbar.h"

#include <utility>

namespace latchkey {

Scrollbar::Scrollbar(Movie& movie, const Clip& track, std::function<void(double)> onScroll)
    : _drag(movie), _track(track), _thumb(track.child("thumb")), _onScroll(std::move(onScroll)) {
    _thumb.restoreAsDrawn();
    // The room below the thumb, at least 1 because report divides by it.
    const double length = _track.bounds().bottom() - _thumb.bounds().bottom();
    _travel = {_thumb.position().x, _thumb.position().y, 0, std::max(length, 1.0)};
    _track.setButtonMode(true);
    _track.on(Pointer::press, [this](const Clip& target) { grab(target); });
}

Scrollbar::~Scrollbar() {
    _track.off(Pointer::press);
}

void Scrollbar::grab(const Clip& target) {
    if (target != _thumb) {
        const double y = _thumb.position().y + _drag.pointer().y - _thumb.bounds().centre().y;
        _thumb.setPosition({_travel.x, std::clamp(y, _travel.y, _travel.bottom())});
        report();
    }
    const auto letGo = [this] {
        report();
        _drag.cancel();
    };
    // Without this a second press would add a second set of listeners.
    _drag.cancel();
    _drag.startDrag(_thumb, _travel);
    _drag.everyFrame([this] { report(); });
    _drag.onStageRelease(letGo);
    _drag.onStageLeave(letGo);
}

void Scrollbar::report() {
    const double fraction = std::clamp((_thumb.position().y - _travel.y) / _travel.height, 0.0, 1.0);
    if (std::exchange(_fraction, fraction) != fraction) {
        _onScroll(fraction);
    }
}

} // namespace latchkey
