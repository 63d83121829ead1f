// A board on which the buttons h1 to h4 slide one piece until it is blocked; every cell that it leaves closes behind it.
// The maze's shape is the art's: two cells are neighbours where their facing connectors, n1 to n4, overlap.
#pragma once

#include "engine/board.h"

namespace latchkey {

class SlidingMaze : public Board {
public:
    explicit SlidingMaze(Table& table);

private:
    Clip cell(int number) const { return _table.clip().child("i", number); }
    Clip openCellAhead() const;

    void steer(int direction);
    void slideOn();
    void stepInto(const Clip& target);
    void comeToRest();

    Table& _table;
    Clip _piece;
    // The button pressed last, from the press until the piece rests; otherwise 0.
    int _direction = 0;
};

} // namespace latchkey
