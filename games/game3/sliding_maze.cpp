/*
 * Slides a piece from cell to cell until nothing open lies ahead. A press reaches steer(); after a
 * short delay slideOn() and stepInto() follow each other, once per cell, until comeToRest() tests
 * for the win. The frames of the cells record which are open, marked or closed and where the piece
 * is.
 */
#include "games/game3/sliding_maze.h"

#include <algorithm>
#include <array>

namespace latchkey {
namespace {

constexpr int cellCount = 43;
constexpr int directionCount = 4;
constexpr int startCell = 27;
// The cells that the piece must pass through, in the order of their pictures.
constexpr std::array markedCells{14, 3, 11, 41, 21, 38};

constexpr int openFrame = 1;
constexpr int pieceFrame = 2;
constexpr int firstMarkFrame = 3;
// The six marks take frames 3 to 8, so a seventh would get 9 and count as closed.
constexpr int closedFrame = 9;

constexpr Millis startDelay = 100ms;
constexpr Millis stepTime = 200ms;
constexpr Millis winDelay = 300ms;

// Pairs 1 with 3 and 2 with 4: for 4 it gives 5 % 4 + 1 = 2.
int opposite(int direction) {
    return (direction + 1) % directionCount + 1;
}

} // namespace

SlidingMaze::SlidingMaze(Table& table) : _table(table), _piece(cell(startCell)) {
    for (int number = 1; number <= cellCount; ++number) {
        cell(number).gotoAndStop(openFrame);
    }
    for (int frame = firstMarkFrame; const int number : markedCells) {
        cell(number).gotoAndStop(frame++);
    }
    _piece.gotoAndStop(pieceFrame);
    _piece.bringToFront();
    for (int direction = 1; direction <= directionCount; ++direction) {
        table.clip().child("h", direction).onPress([this, direction] { steer(direction); });
    }
}

Clip SlidingMaze::openCellAhead() const {
    const Clip exit = _piece.child("n", _direction);
    for (int number = 1; number <= cellCount; ++number) {
        Clip other = cell(number);
        if (other.currentFrame() != closedFrame && other.child("n", opposite(_direction)).hitTestObject(exit)) {
            return other;
        }
    }
    return {};
}

// A second press before the piece sets off changes its direction, and starts no second slide.
void SlidingMaze::steer(int direction) {
    // This test has to come before the assignment below, or no slide would ever start.
    if (_direction == 0) {
        _table.scope().after(startDelay, [this] { slideOn(); });
    }
    _direction = direction;
}

void SlidingMaze::slideOn() {
    if (const Clip target = openCellAhead()) {
        stepInto(target);
    } else {
        comeToRest();
    }
}

void SlidingMaze::stepInto(const Clip& target) {
    // home is read here, before the tween moves the clip, so that the cell left behind can return
    // to its place.
    const auto arrive = [this, target, home = _piece.position()] {
        _piece.setPosition(home);
        _piece.gotoAndStop(closedFrame);
        _piece = target;
        _piece.gotoAndStop(pieceFrame);
        _piece.bringToFront();
        slideOn();
    };
    _table.lockInput(true);
    _table.scope().tween(_piece, {.duration = stepTime, .position = target.position(), .onComplete = arrive});
}

void SlidingMaze::comeToRest() {
    _direction = 0;
    _table.lockInput(false);
    // A marked cell counts only after the piece has left it, because under the piece it shows
    // frame 2. The order in which the marks were passed is not tested.
    if (std::ranges::all_of(markedCells, [this](int number) { return cell(number).currentFrame() == closedFrame; })) {
        _table.win(winDelay);
    }
}

} // namespace latchkey
