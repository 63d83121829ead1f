// What the player does with the pointer during play: moving between scenes, dragging items and examining them.
#pragma once

#include "engine/drop_rules.h"

namespace latchkey {

class Hand {
public:
    Hand(GameContext& context, Inventory& inventory)
        : _context(context), _inventory(inventory), _rules(context, inventory), _scope(context.movie) {}

    void start();
    void stop();

private:
    void zoomFun(const std::string& name);
    void closeExamineView();
    void showHudOrnaments(bool shown) const;

    void downFun(const Clip& slot);
    void upFun();
    // The pointer left the stage.
    void upFun1();

    GameContext& _context;
    Inventory& _inventory;
    DropRules _rules;
    Scope _scope;
    // The slot that is pressed, and its item if it is being dragged.
    Clip _pressed;
    std::optional<ItemId> _dragged;
    // The scene that the examine view was opened from, and the item in it.
    std::string _lastFrame;
    ItemId _lastobj = 0;
};

// The scene that a hotspot of this name leads to; empty if it is not a hotspot's name.
std::string destinationOf(const std::string& name);

} // namespace latchkey
