// The board on which a stone, n1 to n12, is dragged onto another's drop area, a1 to a12, to exchange their pictures.
#pragma once

#include "engine/board.h"

namespace latchkey {

class StoneSwap : public Board {
public:
    explicit StoneSwap(Table& table);

private:
    Clip stone(int number) const { return _table.clip().child("n", number); }

    void lift(const Clip& pressed);
    void drop();
    void exchange(const Clip& lifted, const Clip& partner);
    void putBack(const Clip& lifted);
    bool solved() const;

    Table& _table;
    // Follows the pointer in place of the lifted stone.
    Clip _proxy;
    // Empty unless a stone is being dragged.
    Clip _dragged;
};

} // namespace latchkey
