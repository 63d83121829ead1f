// The items held, and the scrolling column of slots that shows them. The list is the truth: slots and saved slot records
// are derived from it, so there is never a gap.
#pragma once

#include "engine/context.h"
#include "platform/scrollbar.h"

namespace latchkey {

class Inventory {
public:
    static constexpr int inventaryitemcount = 34;

    explicit Inventory(GameContext& context) : _context(context), _flight(context.movie), _scrolling(context.movie) {}

    // Builds the column from the save, at the start of play.
    void hideinventary();
    // Drops an item that is still flying, at the end of play.
    void endFlight();

    // Lets the clip be taken, or hides it if it has been.
    void object_takenfun(const Clip& clip, ItemId item, const AtLeast& taken);

    bool holds(ItemId item) const { return std::ranges::count(_held, item) > 0; }
    // Whether a taken item is still on its way to its slot.
    bool flying() const { return !_landing.empty(); }
    // Takes the items out for good.
    void visiblefalse(const Items& items);
    // Keeps an item's slot but hides it, while it is examined or in use.
    void holdBack(ItemId item);
    void visibletrue(ItemId item);
    // Applies the game's used-up list.
    void inerwindowfun();

    // Slots count from 1.
    Clip slot(int number) const { return _column.child("i", number); }
    void sendHome(const Clip& slot) const { slot.setPosition(_homes.at(slot.number() - 1)); }
    void showName(const Clip& slot) const;
    void clearName() const;

private:
    void load();
    void clickFunction(ItemId item, const AtLeast& taken);
    void update(double fraction);
    void rearrange();

    GameContext& _context;
    Scope _flight;
    Scope _scrolling;
    Clip _column;
    std::vector<Point> _homes;
    std::optional<Scrollbar> _scrollbar;
    Items _held;
    std::set<ItemId> _heldBack;
    // Taken, and not yet recorded.
    std::set<ItemId> _landing;
};

} // namespace latchkey
