// The board on which four buttons, R1 to R4, each move all three pieces one cell across the tray n1 to n23.
#pragma once

#include "engine/board.h"

#include <array>

namespace latchkey {

class DirectionSlide : public Board {
public:
    explicit DirectionSlide(Table& table);

    struct Cell {
        int column = 0;
        int row = 0;
        friend bool operator==(Cell, Cell) = default;
    };
    // In the order of their frames.
    using Pieces = std::array<Cell, 3>;

private:
    void slide(Cell step);
    void show() const;

    Table& _table;
    Pieces _pieces;
};

} // namespace latchkey
