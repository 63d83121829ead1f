// The frame scripts of scene clips. They derive what a clip shows from the progress, in its close-up and in its room alike.
#pragma once

#include "engine/inventory.h"
#include "engine/locks.h"

namespace latchkey {

class SceneClips {
public:
    // `leave` is called when the exit door has opened for good.
    SceneClips(GameContext& context, Inventory& inventory, Action leave)
        : _context(context), _inventory(inventory), _locks(context), _leave(std::move(leave)) {}

    // Attaches the scripts of the row's clip, or of its copy in a room.
    void arm(const Scene& scene, const Clip& clip);
    void offer(const PickUp& pickUp, const Scene& scene, const Clip& parent);

private:
    struct Armed {
        const Scene& scene;
        Clip clip;
    };

    // The start scripts.
    void start(const std::monostate&, const Armed&) {}
    void start(const CombinationLock& lock, const Armed& armed);
    void start(const Prop& prop, const Armed& armed);
    void start(const TapSequence& sequence, const Armed& armed);
    void start(const ItemTarget& target, const Armed& armed);
    void start(const MultiItemTarget& target, const Armed& armed);
    void start(const StagedTarget& target, const Armed& armed);
    void start(const PuzzleEntry& entry, const Armed& armed);
    void start(const ExitDoor& door, const Armed& armed);

    void reachStop(const StagedTarget& target, std::size_t index, const Armed& armed);
    void waitForPuzzle(const PuzzleEntry& entry, const Armed& armed);
    void waitForPuzzleLabelled(const PuzzleEntry& entry, const Armed& armed);
    void end(const Armed& armed);
    // Offers each reward whose picture the clip now holds.
    void offerShown(const Armed& armed);

    bool isCopy(const Armed& armed) const { return _context.scene() != armed.scene.scene; }
    // Shows the last frame if the variable is set, and says whether it was.
    bool finishIfSet(const Variable& variable, const Clip& clip) const;
    void showParts(const Items& items, const Clip& clip) const;

    GameContext& _context;
    Inventory& _inventory;
    Locks _locks;
    Action _leave;
};

} // namespace latchkey
