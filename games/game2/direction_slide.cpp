#include "games/game2/direction_slide.h"

#include <algorithm>

namespace latchkey {
namespace {

using Cell = DirectionSlide::Cell;
using Pieces = DirectionSlide::Pieces;

constexpr int columns = 6;
constexpr int rows = 4;
// The tray lacks its bottom left corner, which is how the pieces can be put out of line.
constexpr Cell gap{0, 3};
constexpr Pieces start{{{2, 0}, {1, 0}, {0, 0}}};
constexpr Pieces goal{{{3, 0}, {5, 0}, {4, 0}}};
// Up, right, down and left.
constexpr std::array<Cell, 4> steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
constexpr Millis winDelay = 300ms;

bool onTray(Cell cell) {
    return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows && cell != gap;
}

// A piece moves unless the line of pieces ahead of it ends at the tray's edge.
bool canMove(const Pieces& pieces, Cell from, Cell step) {
    const Cell ahead{from.column + step.column, from.row + step.row};
    return onTray(ahead) && (std::ranges::count(pieces, ahead) == 0 || canMove(pieces, ahead, step));
}

} // namespace

DirectionSlide::DirectionSlide(Table& table) : _table(table), _pieces(start) {
    show();
    for (int number = 1; number <= std::ssize(steps); ++number) {
        table.clip().child("R", number).onPress([this, number] { slide(steps[number - 1]); });
    }
}

void DirectionSlide::slide(Cell step) {
    const Pieces before = _pieces;
    for (Cell& piece : _pieces) {
        if (canMove(before, piece, step)) {
            piece = {piece.column + step.column, piece.row + step.row};
        }
    }
    show();
    if (_pieces == goal) {
        _table.win(winDelay);
    }
}

// The frame after the pieces' own is the empty cell.
void DirectionSlide::show() const {
    int number = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (const Cell cell{column, row}; onTray(cell)) {
                const auto piece = std::ranges::find(_pieces, cell) - _pieces.begin();
                _table.clip().child("n", ++number).gotoAndStop(static_cast<int>(piece) + 1);
            }
        }
    }
}

} // namespace latchkey
