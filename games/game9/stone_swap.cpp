/*
 * Runs a board where dragging one stone onto another exchanges their pictures. A press calls
 * lift(), which hides the stone and drags _proxy in its place; a release on the stage calls
 * drop(), which goes on to exchange() or putBack(). A stone's current frame is its picture, and
 * solved() wants each frame to equal the stone's number.
 */
#include "games/game9/stone_swap.h"

#include <utility>

namespace latchkey {
namespace {

constexpr int stones = 12;
constexpr Millis swapTime = 100ms;

} // namespace

StoneSwap::StoneSwap(Table& table) : _table(table), _proxy(table.clip().parent().child("dragobj")) {
    table.clip().setInputEnabled(true);
    _proxy.gotoAndStop(1);
    _proxy.setVisible(false);
    for (int number = 1; number <= stones; ++number) {
        // The pictures start in reverse: stone 1 shows frame 12 and stone 12 shows frame 1.
        stone(number).gotoAndStop(stones + 1 - number);
        stone(number).onPress([this, number] { lift(stone(number)); });
    }
    table.scope().onStageRelease([this] { drop(); });
}

void StoneSwap::lift(const Clip& pressed) {
    // The release of the last drag may have been lost outside the window.
    _dragged.setVisible(true);
    _dragged = pressed;
    pressed.setVisible(false);
    _proxy.gotoAndStop(pressed.currentFrame());
    _proxy.setPosition(_proxy.parent().globalToLocal(_table.clip().localToGlobal(pressed.position())));
    _proxy.setVisible(true);
    _table.scope().startDrag(_proxy);
}

void StoneSwap::drop() {
    // Emptying _dragged first makes a release without a drag return below.
    const Clip lifted = std::exchange(_dragged, {});
    if (!lifted) {
        return;
    }
    _table.scope().stopDrag();
    for (int number = 1; number <= stones; ++number) {
        if (_proxy.hitTestObject(_table.clip().child("a", number))) {
            exchange(lifted, stone(number));
            return;
        }
    }
    putBack(lifted);
}

void StoneSwap::exchange(const Clip& lifted, const Clip& partner) {
    // The partner's position is saved before it glides, since only the pictures change places for
    // good and the clip itself goes home.
    const auto finish = [this, lifted, partner, home = partner.position()] {
        const int picture = lifted.currentFrame();
        lifted.gotoAndStop(partner.currentFrame());
        partner.gotoAndStop(picture);
        partner.setPosition(home);
        putBack(lifted);
        _table.clip().setInputEnabled(true);
        if (solved()) {
            _table.win(0ms);
        }
    };
    // Input stays off until finish runs, so no stone can be lifted in mid-exchange.
    _table.clip().setInputEnabled(false);
    _table.scope().tween(partner, {.duration = swapTime, .position = lifted.position(), .onComplete = finish});
}

void StoneSwap::putBack(const Clip& lifted) {
    _proxy.setVisible(false);
    lifted.setVisible(true);
}

bool StoneSwap::solved() const {
    for (int number = 1; number <= stones; ++number) {
        if (stone(number).currentFrame() != number) {
            return false;
        }
    }
    return true;
}

} // namespace latchkey
