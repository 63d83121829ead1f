/*
 * Lets the player pick two pieces of one ring and turn each to the other's rotation. choose()
 * keeps the first pick in _selected, swap() turns the pair, and its timer tests solved() once both
 * have arrived. Clicks are ignored while _swapping is set.
 */
#include "games/game1/row_swap.h"

#include <array>
#include <utility>

namespace latchkey {
namespace {

// choose() tells rings apart by the first letter of a piece's name, so these prefixes must begin
// differently.
constexpr std::array rows{"n", "q", "r"};
// By column. A piece belongs on the mark with the number of its picture.
constexpr std::array pictures{3, 1, 4, 2};
constexpr Millis turnTime = 700ms;
constexpr Millis winDelay = 300ms;

} // namespace

RowSwap::RowSwap(Table& table) : _table(table) {
    for (const char* row : rows) {
        for (int column = 1; const int picture : pictures) {
            const Clip piece = table.clip().child(row, column++);
            piece.gotoAndStop(picture);
            piece.onClick([this, piece] { choose(piece); });
        }
    }
}

void RowSwap::choose(const Clip& piece) {
    if (_swapping || piece == _selected) {
        return;
    }
    if (!_selected) {
        _selected = piece;
        piece.setGlow(Glow::inner);
    } else if (_selected.name().front() == piece.name().front()) {
        swap(std::exchange(_selected, {}), piece);
    } else {
        // A piece of another ring only drops the pick; it does not become the new one.
        std::exchange(_selected, {}).setGlow(Glow::none);
    }
}

void RowSwap::swap(const Clip& first, const Clip& second) {
    _swapping = true;
    second.setGlow(Glow::inner);
    _table.scope().tween(first, {.duration = turnTime, .rotation = std::trunc(second.rotation())});
    _table.scope().tween(second, {.duration = turnTime, .rotation = std::trunc(first.rotation())});
    // The clips are captured by value, because the first is a temporary that is gone when the
    // timer fires.
    _table.scope().after(turnTime, [this, first, second] {
        _swapping = false;
        first.setGlow(Glow::none);
        second.setGlow(Glow::none);
        if (solved()) {
            _table.win(winDelay);
        }
    });
}

// The inner ring is measured by its whole pieces, the others by each piece's "hit".
bool RowSwap::solved() const {
    for (const std::string row : rows) {
        for (int column = 1; const int picture : pictures) {
            const Clip piece = _table.clip().child(row, column++);
            // Column 2 shows picture 1, so n2 must touch nhit1.
            if (!_table.clip().child(row + "hit", picture).hitTestObject(row == "n" ? piece : piece.child("hit"))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace latchkey
