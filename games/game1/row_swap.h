// Three rings of four pieces, n1 to n4, q1 to q4 and r1 to r4. Two pieces of one ring exchange their rotations, until each
// stands at the mark of its picture.
#pragma once

#include "engine/board.h"

namespace latchkey {

class RowSwap : public Board {
public:
    explicit RowSwap(Table& table);

private:
    void choose(const Clip& piece);
    void swap(const Clip& first, const Clip& second);
    bool solved() const;

    Table& _table;
    Clip _selected;
    bool _swapping = false;
};

} // namespace latchkey
