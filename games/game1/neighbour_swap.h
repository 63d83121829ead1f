// The family of boards on which two neighbouring tiles, i1, i2, ..., exchange their pictures.
#pragma once

#include "engine/board.h"

namespace latchkey {

class NeighbourSwap : public Board {
public:
    // Each list runs from tile 1.
    struct Rules {
        std::vector<int> start;
        std::vector<int> goal;
        std::vector<std::vector<int>> neighbours;
        Millis winDelay{};
        // With a blank frame, a picture moves only into a neighbouring blank.
        int blank = 0;
        // The lights l1, l2, ... each show frame 2 while their tiles all show the goal.
        std::vector<std::vector<int>> lights;
        bool handCursorWhileGated = false;
    };

    NeighbourSwap(Table& table, Rules rules);

private:
    Clip tile(int number) const { return _table.clip().child("i", number); }
    bool isBlank(int number) const { return tile(number).currentFrame() == _rules.blank; }
    bool showsGoal(int number) const { return tile(number).currentFrame() == _rules.goal.at(number - 1); }

    void choose(int number);
    void slide(int first, int second);
    void exchange(int first, int second);
    void deselect();
    void settle();

    Table& _table;
    Rules _rules;
    int _selected = 0;
    bool _busy = false;
};

} // namespace latchkey
