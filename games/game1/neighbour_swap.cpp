/*
 * Runs a board on which the player picks a tile and then a neighbour to exchange pictures with. A
 * click goes through choose() to slide(), whose timer calls exchange(), which tests for the goal;
 * settle() then accepts clicks again. _selected is 0 when no tile is picked, and _busy turns
 * clicks away from the second pick until settle() has run out.
 */
#include "games/game1/neighbour_swap.h"

namespace latchkey {
namespace {

constexpr Millis slideTime = 200ms;
constexpr Millis restTime = 200ms;
constexpr Millis settleTime = 100ms;

} // namespace

NeighbourSwap::NeighbourSwap(Table& table, Rules rules) : _table(table), _rules(std::move(rules)) {
    for (int number = 1; number <= std::ssize(_rules.start); ++number) {
        tile(number).gotoAndStop(_rules.start[number - 1]);
        tile(number).setButtonMode(_rules.handCursorWhileGated);
        // The gate is read only here, so tiles dealt while it is shut get no click handler from
        // this board.
        if (table.gateOpen()) {
            tile(number).onClick([this, number] { choose(number); });
        }
    }
}

void NeighbourSwap::choose(int number) {
    if (_busy || (_selected == 0 && isBlank(number))) {
        return;
    }
    if (_selected == 0) {
        _selected = number;
        tile(number).setGlow(Glow::outer);
        return;
    }
    if (_rules.blank != 0 && !isBlank(number)) {
        deselect();
        return;
    }
    _busy = true;
    _table.lockInput(true);
    // With tile 6 picked, 7 is in {2, 5, 7, 10} and slides; 1 is not, nor is 6 itself, so either
    // drops the pick.
    if (std::ranges::count(_rules.neighbours.at(_selected - 1), number) > 0) {
        tile(number).setGlow(Glow::outer);
        slide(_selected, number);
    } else {
        deselect();
        settle();
    }
}

void NeighbourSwap::slide(int first, int second) {
    const Point firstHome = tile(first).position();
    const Point secondHome = tile(second).position();
    _table.scope().tween(tile(first), {.duration = slideTime, .position = secondHome});
    _table.scope().tween(tile(second), {.duration = slideTime, .position = firstHome});
    _table.scope().after(slideTime + restTime, [=, this] {
        // The clips go back home and only their pictures change places. Tile numbers thus keep
        // standing for fixed places, as the neighbour and goal lists require.
        tile(first).setPosition(firstHome);
        tile(second).setPosition(secondHome);
        exchange(first, second);
    });
}

void NeighbourSwap::exchange(int first, int second) {
    const int picture = tile(first).currentFrame();
    tile(first).gotoAndStop(tile(second).currentFrame());
    tile(second).gotoAndStop(picture);
    tile(second).setGlow(Glow::none);
    deselect();
    _table.lockInput(false);
    settle();

    const auto inPlace = [this](int number) { return showsGoal(number); };
    for (int light = 1; light <= std::ssize(_rules.lights); ++light) {
        _table.clip().child("l", light).gotoAndStop(std::ranges::all_of(_rules.lights[light - 1], inPlace) ? 2 : 1);
    }
    for (int number = 1; number <= std::ssize(_rules.goal); ++number) {
        if (!inPlace(number)) {
            return;
        }
    }
    _table.win(settleTime + _rules.winDelay);
}

void NeighbourSwap::deselect() {
    tile(_selected).setGlow(Glow::none);
    _selected = 0;
}

void NeighbourSwap::settle() {
    _table.scope().after(settleTime, [this] {
        _busy = false;
        _table.lockInput(false);
    });
}

} // namespace latchkey
