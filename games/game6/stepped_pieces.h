// A board on which the chosen piece is stepped across a holed grid of cells, i1, i2, ..., by the buttons s1 to s4.
#pragma once

#include "engine/board.h"

namespace latchkey {

class SteppedPieces : public Board {
public:
    struct Rules {
        // The cells' numbers row by row, with 0 for a hole.
        std::vector<std::vector<int>> grid;
        // The cells of pieces 1, 2, ... A cell shows its piece's number as its frame, and the next frame when empty.
        std::vector<int> start;
        std::vector<int> goal;
    };

    SteppedPieces(Table& table, Rules rules);

private:
    struct Place {
        int row = 0;
        int column = 0;
    };

    // 0 for a hole and beyond the edge.
    int numberAt(Place place) const;
    Clip cell(int number) const { return _table.clip().child("i", number); }
    int emptyFrame() const { return static_cast<int>(_rules.start.size()) + 1; }
    bool isFree(Place place) const;

    void select(Place place);
    void step(Place direction);
    bool solved() const;

    Table& _table;
    Rules _rules;
    std::optional<Place> _selected;
};

} // namespace latchkey
