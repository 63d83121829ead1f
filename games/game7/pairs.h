// The memory game: tiles N1, N2, ... and their twins S1, S2, ... are turned two at a time, and a pair stays face up.
#pragma once

#include "engine/board.h"

namespace latchkey {

class Pairs : public Board {
public:
    Pairs(Table& table, int pairs);

private:
    void turn(const Clip& tile);
    void judge();

    Table& _table;
    int _pairsLeft;
    Clip _first;
    Clip _second;
};

} // namespace latchkey
