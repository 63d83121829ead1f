/*
 * Deals a board from its rules and turns one ring of cells for each button pressed. The
 * constructor sets the frames and connects the buttons, rotate() moves the pictures while input is
 * locked, and solved() decides after every turn whether the table is won.
 */
#include "games/game2/rotating_wheels.h"

namespace latchkey {

RotatingWheels::RotatingWheels(Table& table, Rules rules) : _table(table), _rules(std::move(rules)) {
    for (int number = 1; number <= std::ssize(_rules.start); ++number) {
        cell(number).gotoAndStop(_rules.start[number - 1]);
    }
    for (int number = 1; number <= std::ssize(_rules.wheels); ++number) {
        const Clip button = table.clip().child("n", number);
        button.setButtonMode(true);
        // The gate is read once, while the board is dealt; if it is shut, the buttons get no
        // handlers.
        if (table.gateOpen()) {
            button.onClick([this, number] { rotate(_rules.wheels[number - 1]); });
        }
    }
}

// The cells travel only for show: at the end each is home again, with the picture of the one before it.
void RotatingWheels::rotate(const std::vector<int>& wheel) {
    struct Arrival {
        Clip cell;
        Point home;
        int picture;
    };
    // Pictures are recorded before any frame changes, so none is overwritten before it is copied.
    // For the wheel {4, 12}, cell 4 records the picture of 12 and cell 12 that of 4, which makes a
    // swap.
    std::vector<Arrival> arrivals;
    // back() needs a wheel with at least one cell.
    Clip from = cell(wheel.back());
    for (const int number : wheel) {
        const Clip to = cell(number);
        arrivals.push_back({to, to.position(), from.currentFrame()});
        _table.scope().tween(from, {.duration = _rules.turnTime, .position = to.position()});
        from = to;
    }
    // A second turn begun now would record positions in mid-flight as homes.
    _table.lockInput(true);
    _table.scope().after(_rules.turnTime, [this, arrivals] {
        for (const Arrival& arrival : arrivals) {
            arrival.cell.setPosition(arrival.home);
            arrival.cell.gotoAndStop(arrival.picture);
        }
        _table.lockInput(false);
        if (solved()) {
            _table.win(0ms);
        }
    });
}

bool RotatingWheels::solved() const {
    for (int number = 1; number <= std::ssize(_rules.goal); ++number) {
        if (cell(number).currentFrame() != _rules.goal[number - 1]) {
            return false;
        }
    }
    return true;
}

} // namespace latchkey
