// The one handler of all rooms, close-ups and examine views. It derives the scene from its row and the progress, at every
// entry; nothing else of a scene survives from one entry to the next.
#pragma once

#include "engine/scene_clips.h"

namespace latchkey {

class Scenes {
public:
    Scenes(GameContext& context, Inventory& inventory, Action leave)
        : _context(context), _clips(context, inventory, std::move(leave)) {}

    void enter(const Scene& scene);

private:
    void showCloseUpsIn(const Scene& room);
    void setUpBesideClip(const SceneClip& clip) const;

    GameContext& _context;
    SceneClips _clips;
};

} // namespace latchkey
