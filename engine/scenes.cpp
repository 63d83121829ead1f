/*
 * Sets the pictures, buttons and clips of a scene to match the progress as the player arrives.
 * enter records the scene, applies its reveals and only then decides what is visible, because
 * those conditions may read flags just revealed. It then arms the scene's own clip through
 * SceneClips and, for a room, the clips of the close-ups that belong to it.
 */
#include "engine/scenes.h"

#include "engine/hand.h"

namespace latchkey {
namespace {

int frameOfOpenButton(OpenButtonFrame setting, const Variable& state) {
    if (setting == OpenButtonFrame::stateNumber) {
        // The frame is the first number in the state's name, so "lock12" gives 12. A name without
        // a digit makes substr throw.
        return std::stoi(state.substr(state.find_first_of("0123456789")));
    }
    return setting == OpenButtonFrame::second ? 2 : 1;
}

} // namespace

void Scenes::enter(const Scene& scene) {
    const Clip& gameMc = _context.gameMc;
    Progress& progress = _context.progress;
    // An examine view is not recorded, so the resume scene stays the one it was opened from.
    if (!isExamineView(scene.scene)) {
        progress.enterScene(scene.scene);
    }
    if (!scene.room.empty()) {
        _context.backFrame = scene.room;
    }
    // A scene that only passes on is still recorded and still sets backFrame. The return keeps the
    // rest of this method from working on the children of another frame.
    if (!scene.passesTo.empty()) {
        gameMc.gotoAndStop(scene.passesTo);
        return;
    }
    progress.reveal(scene.reveals);

    const std::string clipName = clipNameOf(_context.game, scene);
    const Clip clip = clipName.empty() ? Clip() : gameMc.child(clipName);
    // Pieces belong to the scene's clip if it has one and to the frame itself otherwise; the third
    // condition governs "i3".
    for (int number = 1; const Condition& shown : scene.pieces) {
        (clip ? clip : gameMc).child("i", number++).setVisible(progress.holds(shown));
    }
    if (scene.pickUp) {
        _clips.offer(*scene.pickUp, scene, gameMc);
    }
    for (const Hide& hide : scene.hides) {
        gameMc.child(hide.child).setVisible(!progress.holds(hide.when));
    }
    setUpBesideClip(scene.clip);
    _clips.arm(scene, clip);
    if (isRoom(scene.scene)) {
        showCloseUpsIn(scene);
    }
    for (const Clip& child : gameMc.children()) {
        if (child.name() == "downbtn" || child.name() == "closeBtn" || !destinationOf(child.name()).empty()) {
            child.setButtonMode(true);
        } else if (child.name().starts_with("after")) {
            // A neighbour at the edge of a close-up, as it looks once it has been opened.
            const Scene* neighbour = findScene(_context.game, "zoom" + std::to_string(child.number()));
            // "after3" takes its look from the scene "zoom3", and stays hidden if the game has no
            // such scene.
            child.setVisible(neighbour != nullptr && progress.holds({finishedWhen(neighbour->clip)}));
        }
    }
}

void Scenes::showCloseUpsIn(const Scene& room) {
    const Clip& gameMc = _context.gameMc;
    for (const Scene& closeUp : _context.game.scenes) {
        if (closeUp.room != room.scene) {
            continue;
        }
        // An empty condition means the close-up never closes. It must be tested first, since holds
        // is true for an empty condition.
        if (const Condition closed = closedWhen(closeUp); !closed.empty() && _context.progress.holds(closed)) {
            gameMc.find(closeUp.scene).setVisible(false);
        }
        if (const auto& pickUp = closeUp.pickUp; pickUp && _context.progress.holds({takenWhen(*pickUp, closeUp)})) {
            gameMc.find("obj" + std::to_string(pickUp->item)).setVisible(false);
        }
        // A close-up that shares the room's own clip is passed over, because enter has already
        // armed that clip with the room's row.
        if (const std::string name = clipNameOf(_context.game, closeUp); !name.empty() && name != room.clipName) {
            _clips.arm(closeUp, gameMc.find(name));
        }
    }
}

// The lock button and the progress clip lie beside their lock, and only in its close-up.
void Scenes::setUpBesideClip(const SceneClip& clip) const {
    // A lock or tap sequence that is still unsolved leaves its neighbour as it is.
    if (const auto* lock = std::get_if<CombinationLock>(&clip); lock != nullptr && _context.progress.isSet(lock->state)) {
        _context.gameMc.child("lock1").gotoAndStop(frameOfOpenButton(_context.game.settings.openButtonFrame, lock->state));
    } else if (const auto* taps = std::get_if<TapSequence>(&clip); taps != nullptr && _context.progress.isSet(taps->state)) {
        const Clip progress = _context.gameMc.child("loadMc1");
        progress.gotoAndStop(progress.totalFrames());
    }
}

} // namespace latchkey
