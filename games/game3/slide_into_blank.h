// The family of boards on which a node, i1, i2, ..., slides its picture along a link into the one blank node.
// The art may lay a clip named "seal" over the board, which shows while the gate is shut.
#pragma once

#include "engine/board.h"

namespace latchkey {

class SlideIntoBlank : public Board {
public:
    // Each list runs from node 1. The board is solved when node k shows frame k.
    struct Rules {
        std::vector<int> start;
        std::vector<std::vector<int>> neighbours;
        // The frame that marks the blank.
        int blank = 0;
        Millis moveTime{};
        Millis winDelay{};
    };

    SlideIntoBlank(Table& table, Rules rules);

private:
    Clip node(int number) const { return _table.clip().child("i", number); }

    void choose(int number);
    void slide(const Clip& picture, const Clip& blank);
    bool solved() const;

    Table& _table;
    Rules _rules;
};

} // namespace latchkey
