/*
 * Lets a token be tapped and then stepped along links to empty cells until the layout matches
 * goal. The cells stay put: choose() copies the token's frame to the new cell and sets the old one
 * to empty.
 */
#include "games/game9/token_move.h"

#include <algorithm>
#include <array>

namespace latchkey {
namespace {

constexpr Millis winDelay = 300ms;
constexpr int cells = 11;

// A cell's frame is the token on it.
constexpr int empty = 7;
constexpr std::array<int, cells> start{empty, 6, empty, 5, empty, empty, empty, 2, 4, 3, 1};
constexpr std::array<int, cells> goal{3, 2, empty, empty, empty, 4, 1, empty, 6, empty, 5};

// The lower cell first.
constexpr std::array<std::pair<int, int>, cells - 1> links{
    {{1, 4}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {4, 9}, {7, 8}, {8, 9}, {9, 10}, {10, 11}}};

// Sorting the two numbers matches the order in links, so linked(3, 2) looks up {2, 3}. A selection
// of 0 is in no link, so tapping an empty cell before any token moves nothing.
bool linked(int a, int b) {
    return std::ranges::count(links, std::pair{std::min(a, b), std::max(a, b)}) > 0;
}

} // namespace

TokenMove::TokenMove(Table& table) : _table(table) {
    for (int number = 1; number <= cells; ++number) {
        cell(number).gotoAndStop(start.at(number - 1));
        cell(number).child("mc").setVisible(false);
        cell(number).onClick([this, number] { choose(number); });
    }
}

void TokenMove::choose(int number) {
    if (_selected != 0) {
        cell(_selected).child("mc").setVisible(false);
    }
    if (cell(number).currentFrame() != empty) {
        _selected = number;
        cell(number).child("mc").setVisible(true);
    } else if (linked(_selected, number)) {
        // At the start cell 2 holds token 6: tapping 2 and then 3 leaves frame 6 on cell 3 and
        // frame 7 on cell 2.
        cell(number).gotoAndStop(cell(_selected).currentFrame());
        cell(_selected).gotoAndStop(empty);
        _selected = number;
        if (solved()) {
            _table.win(winDelay);
        }
    }
}

bool TokenMove::solved() const {
    for (int number = 1; number <= cells; ++number) {
        if (cell(number).currentFrame() != goal.at(number - 1)) {
            return false;
        }
    }
    return true;
}

} // namespace latchkey
