/*
 * Decides whether an item released over the scene's clip is accepted, by the kind of that clip.
 * Each rule tests everything before it changes anything, then takes the item from the inventory,
 * sets its flag and, when the clip has to play, locks input first. The lock is not released here.
 */
#include "engine/drop_rules.h"

namespace latchkey {
namespace {

constexpr Millis completionDelay = 10ms;

} // namespace

void DropRules::drop(ItemId item, const Clip& slot) {
    const Scene* scene = findScene(_context.game, _context.scene());
    if (scene == nullptr || std::holds_alternative<std::monostate>(scene->clip) || !_inventory.holds(item)) {
        return;
    }
    const Clip clip = _context.gameMc.child(clipNameOf(_context.game, *scene));
    if (!clip.hitTestObject(slot)) {
        return;
    }
    // This covers exit doors too. A clip that takes no items ends in the last branch with an empty
    // set, which accepts nothing.
    if (const ItemTarget* target = itemTargetOf(scene->clip)) {
        dropOn(*target, clip, item);
    } else if (const auto* staged = std::get_if<StagedTarget>(&scene->clip)) {
        dropOn(*staged, clip, item);
    } else {
        dropOn(itemSetOf(scene->clip), clip, item);
    }
}

void DropRules::dropOn(const ItemTarget& target, const Clip& clip, ItemId item) {
    Progress& progress = _context.progress;
    // Frame 1 is the resting frame. A reusable target skips both this test and the one of its
    // flag.
    const bool waiting = target.reusable || (!progress.isSet(hitFlagOf(target)) && clip.currentFrame() == 1);
    if (item != target.item || !waiting || !progress.holds(target.needs)) {
        return;
    }
    _inventory.visiblefalse(target.removesFirst);
    if (target.keptUntil.empty()) {
        _inventory.visiblefalse({item});
    } else {
        // The item is needed again, so it is held back and not removed.
        _inventory.holdBack(item);
    }
    progress.set(hitFlagOf(target));
    _context.enablefalse();
    clip.gotoAndPlay(2);
}

void DropRules::dropOn(const MultiItemTarget& target, const Clip& clip, ItemId item) {
    Progress& progress = _context.progress;
    const auto place = std::ranges::find(target.items, item);
    if (place == target.items.end() || progress.isSet(hitFlagOf(item)) || clip.currentFrame() != 1) {
        return;
    }
    _inventory.visiblefalse({item});
    progress.set(hitFlagOf(item));
    // Parts count from 1: with items {4, 9}, dropping 9 shows i2.
    clip.child("i", static_cast<int>(place - target.items.begin()) + 1).setVisible(true);
    if (std::ranges::all_of(target.items, [&](ItemId part) { return progress.isSet(hitFlagOf(part)); })) {
        progress.set(target.group);
        _context.enablefalse();
        // Input is already locked during this delay, so nothing can come between the last part and
        // the animation.
        _delays.after(completionDelay, [clip] { clip.gotoAndPlay(2); });
    }
}

void DropRules::dropOn(const StagedTarget& target, const Clip& clip, ItemId item) {
    using Stop = StagedTarget::Stop;
    Progress& progress = _context.progress;
    // Between two stops no frame matches, so a moving clip takes no item.
    const auto stop = std::ranges::find(target.stops, clip.currentFrame(), &Stop::frame);
    if (stop == target.stops.end() || std::ranges::count(stop->accepts, item) == 0 || progress.isSet(stop->flag)) {
        return;
    }
    _inventory.visiblefalse({item});
    progress.set(stop->flag);
    if (!target.group.empty() && std::ranges::all_of(target.stops, [&](const Stop& s) { return progress.isSet(s.flag); })) {
        progress.set(target.group);
    }
    _context.enablefalse();
    // Playing starts on the frame after the stop: from a stop on frame 5 it goes on at 6.
    clip.gotoAndPlay(stop->frame + 1);
}

} // namespace latchkey
