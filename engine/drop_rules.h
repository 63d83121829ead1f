// What happens when an item is released over the scene.
#pragma once

#include "engine/inventory.h"

namespace latchkey {

class DropRules {
public:
    DropRules(GameContext& context, Inventory& inventory)
        : _context(context), _inventory(inventory), _delays(context.movie) {}

    // A release that no rule accepts changes nothing.
    void drop(ItemId item, const Clip& slot);

private:
    void dropOn(const ItemTarget& target, const Clip& clip, ItemId item);
    void dropOn(const MultiItemTarget& target, const Clip& clip, ItemId item);
    void dropOn(const StagedTarget& target, const Clip& clip, ItemId item);

    GameContext& _context;
    Inventory& _inventory;
    Scope _delays;
};

} // namespace latchkey
