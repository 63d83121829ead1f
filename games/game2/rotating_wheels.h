// The family of boards on which each button, n1, n2, ..., moves the pictures of some cells, i1, i2, ..., one step round.
#pragma once

#include "engine/board.h"

namespace latchkey {

class RotatingWheels : public Board {
public:
    struct Rules {
        // For each button its cells: a picture goes to the next cell of the list, and from the last to the first.
        std::vector<std::vector<int>> wheels;
        // Frames from cell 1. The goal may leave out cells at the end.
        std::vector<int> start;
        std::vector<int> goal;
        Millis turnTime = 500ms;
    };

    RotatingWheels(Table& table, Rules rules);

private:
    Clip cell(int number) const { return _table.clip().child("i", number); }
    void rotate(const std::vector<int>& wheel);
    bool solved() const;

    Table& _table;
    Rules _rules;
};

} // namespace latchkey
