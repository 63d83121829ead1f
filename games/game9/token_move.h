// The board on which six tokens are moved, a step at a time, along a tree of the cells i1 to i11.
#pragma once

#include "engine/board.h"

namespace latchkey {

class TokenMove : public Board {
public:
    explicit TokenMove(Table& table);

private:
    Clip cell(int number) const { return _table.clip().child("i", number); }

    void choose(int number);
    bool solved() const;

    Table& _table;
    // It follows a token that moves, so that the next tap on an empty cell moves the same token on.
    int _selected = 0;
};

} // namespace latchkey
