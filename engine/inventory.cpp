/*
 * Keeps the list of held items and derives the slots and the saved records from it. Taking an item
 * starts a flight, and only the landing adds it to _held and marks it as taken in the progress;
 * rearrange() then redraws the column and writes the records. Held-back items stay in the list and
 * the save but are not shown. hideinventary() must run first, as it finds the column and measures
 * the home positions the flights and drags rely on.
 */
#include "engine/inventory.h"

namespace latchkey {
namespace {

constexpr Millis flightTime = 800ms;
constexpr double slotScale = 0.5;
constexpr Millis scrollTime = 500ms;
// The column scrolls by its height less this.
constexpr double unscrolledHeight = 800;

std::string recordKey(int slot) {
    return "inven" + std::to_string(slot);
}

// Taken, shown, the item, and its name in the rules.
Store::Array recordOf(ItemId item) {
    // Item 7 gives true, true, 7 and "i7".
    return {true, true, item, "i" + std::to_string(item)};
}

// A record counts only if it is what recordOf would write for its item, except that the second
// flag may be either value. A missing or short record, an item outside the game's names or a
// mismatched name gives nothing.
std::optional<ItemId> itemIn(const Store::Array* record, const Game& game) {
    const int* item = record != nullptr && record->size() >= 4 ? std::get_if<int>(&(*record)[2]) : nullptr;
    if (item == nullptr || *item < 1 || *item > std::ssize(game.strInventoryObject)) {
        return std::nullopt;
    }
    const Store::Array sound = recordOf(*item);
    const bool wellFormed =
        (*record)[0] == sound[0] && std::holds_alternative<bool>((*record)[1]) && (*record)[3] == sound[3];
    return wellFormed ? std::optional(*item) : std::nullopt;
}

} // namespace

void Inventory::hideinventary() {
    _column = _context.gameMc.child("mcContent").child("mcContainer");
    // Homes are measured below, so the column must first be back as drawn, or slots that were
    // dragged would keep their stray places as homes.
    _column.restoreAsDrawn();
    _context.gameMc.child("_tween1").setVisible(false);
    _scrollbar.emplace(_context.movie, _context.hud().child("_mcScrollbar"), [this](double fraction) { update(fraction); });
    _homes.clear();
    for (int number = 1; number <= inventaryitemcount; ++number) {
        _homes.push_back(slot(number).position());
        slot(number).setMouseChildren(false);
        slot(number).on(Pointer::over, [this](const Clip& target) { showName(target); });
        slot(number).on(Pointer::out, [this](const Clip&) { clearName(); });
    }
    load();
    rearrange();
}

// Reading skips bad records and duplicates and so closes gaps: good records in 1 and 3 become the
// first two items, and the rearrange() that follows rewrites the records to match. Without a save
// the list stays empty.
void Inventory::load() {
    _held.clear();
    _heldBack.clear();
    for (int number = 1; number <= inventaryitemcount && _context.progress.saved(); ++number) {
        const auto item = itemIn(_context.progress.store().get<Store::Array>(recordKey(number)), _context.game);
        if (item && !holds(*item)) {
            _held.push_back(*item);
        }
    }
}

// Forgetting the landing items lets them be offered again, since none of them was recorded.
void Inventory::endFlight() {
    _flight.cancel();
    _landing.clear();
    _context.gameMc.find("_tween1").setVisible(false);
}

void Inventory::object_takenfun(const Clip& clip, ItemId item, const AtLeast& taken) {
    // An item may be offered again while it flies, and must not show twice.
    clip.setVisible(!_context.progress.holds({taken}) && !_landing.contains(item));
    clip.setMouseEnabled(true);
    clip.onClick([=, this] {
        // A click does nothing when all 34 slots are taken, which also keeps the flight's target
        // within _homes.
        if (std::ssize(_held) < inventaryitemcount && !_landing.contains(item)) {
            clip.setVisible(false);
            _context.sound.playsound("itemcollect");
            clickFunction(item, taken);
        }
    });
}

// Nothing is recorded until the item lands, so a flight that is cut short leaves it where it lay.
void Inventory::clickFunction(ItemId item, const AtLeast& taken) {
    const Clip fly = _context.gameMc.child("_tween1");
    _landing.insert(item);
    _context.enablefalse();
    fly.gotoAndStop(item);
    fly.setPosition(_flight.pointer());
    fly.setVisible(true);
    fly.bringToFront();
    const auto land = [=, this] {
        _landing.erase(item);
        // The progress is asked again on landing, so an item that was recorded during the flight
        // is not added twice.
        if (!_context.progress.holds({taken})) {
            _held.push_back(item);
            _context.progress.set(taken.variable, taken.value);
            rearrange();
        }
        fly.setVisible(false);
        _context.enabletrue();
    };
    // The flight aims at the first free slot: with 3 items held, index 3 is the home of slot 4.
    const Point target = _column.localToGlobal(_homes.at(_held.size()));
    _flight.tween(fly, {.duration = flightTime, .position = target, .scale = slotScale, .onComplete = land});
}

// Later items move up to fill the hole, so an item's slot number can change whenever another is
// used up.
void Inventory::visiblefalse(const Items& items) {
    for (const ItemId item : items) {
        _heldBack.erase(item);
        if (std::erase(_held, item) > 0) {
            rearrange();
        }
    }
}

void Inventory::holdBack(ItemId item) {
    _heldBack.insert(item);
    rearrange();
}

void Inventory::visibletrue(ItemId item) {
    if (_heldBack.erase(item) > 0) {
        rearrange();
    }
}

void Inventory::inerwindowfun() {
    for (const UsedUp& entry : _context.game.usedUp) {
        if (_context.progress.holds(entry.when)) {
            visiblefalse(entry.items);
        } else if (entry.otherwiseShown) {
            // An entry whose condition does not hold can bring back items that were held back, but
            // never ones already removed from the list.
            std::ranges::for_each(entry.items, [this](ItemId item) { visibletrue(item); });
        }
    }
}

void Inventory::showName(const Clip& slot) const {
    const auto& names = _context.game.strInventoryObject;
    if (slot.currentFrame() >= 1 && slot.currentFrame() <= std::ssize(names)) {
        // Frames count from 1 and names from 0, so a slot on frame 7 shows names[6].
        _context.hud().child("txtObject").setText(names[slot.currentFrame() - 1]);
    }
}

void Inventory::clearName() const {
    _context.hud().child("txtObject").setText("");
}

void Inventory::update(double fraction) {
    // Measured by its bottom, which a dragged slot does not move.
    const double range = _column.bounds().bottom() - _column.localToGlobal({}).y - unscrolledHeight;
    const Point target{_column.position().x, std::floor(0.5 - range * fraction)};
    _scrolling.tween(_column, {.duration = scrollTime, .position = target, .ease = Ease::exponentialOut});
}

// Every slot and record is written on each call. Those past the end of the list get frame 0 and an
// empty record, which itemIn rejects on loading; a held-back item is hidden but keeps its full
// record.
void Inventory::rearrange() {
    for (int number = 1; number <= inventaryitemcount; ++number) {
        const ItemId item = number <= std::ssize(_held) ? _held[number - 1] : 0;
        slot(number).setVisible(item != 0 && !_heldBack.contains(item));
        slot(number).gotoAndStop(item);
        _context.progress.store().set(recordKey(number), item != 0 ? recordOf(item) : Store::Array());
    }
}

} // namespace latchkey
