// A tray of blocks, i1 to i11. The chosen one slides, by the buttons n1 to n4, until something stops it; the first four
// belong on the marks m1 to m4.
#pragma once

#include "engine/board.h"

namespace latchkey {

class SlidingBlocks : public Board {
public:
    explicit SlidingBlocks(Table& table);

private:
    Clip block(int number) const { return _table.clip().child("i", number); }
    void choose(const Clip& block);
    void slide(int direction);
    void step(int direction);
    void endSlide();
    bool meetsWall(int direction) const;
    bool meetsBlock() const;
    bool solved() const;

    Table& _table;
    Clip _chosen;
    // The frame tick of a slide, which thus cannot outlive the board.
    Scope _slide;
};

} // namespace latchkey
