/*
 * Attaches frame scripts that bring a scene's clip to the state the progress calls for, let it
 * rest there, and settle items and rewards at its end. arm gives frame 1 the start script of the
 * clip's kind, adds rests in the middle for staged clips and puzzle entries, and gives the last
 * frame the end script. A start script often just jumps ahead and relies on the script of the
 * frame it lands on to carry on. The same scripts serve a close-up and its copy in a room, where
 * isCopy holds back steps such as sending the player into a puzzle.
 */
#include "engine/scene_clips.h"

#include <map>

namespace latchkey {
namespace {

// Of a puzzle entry clip: where it waits for its puzzle. The reward's animation follows.
constexpr int waitingFrame = 3;
// The stages of a labelled entry clip's done flag.
constexpr int sentIntoPuzzle = 1;
constexpr int rewardStarted = 2;

// The name must match the flag that PuzzleFrame sets at a win or a skip, such as "puzzle61" for
// 61.
Variable solvedFlagOf(const PuzzleEntry& entry) {
    return "puzzle" + std::to_string(entry.puzzle);
}

std::string sceneOf(const PuzzleEntry& entry) {
    return "zoom" + std::to_string(entry.puzzle);
}

} // namespace

// The scripts keep a reference to the scene row and pointers into it, so the row must outlive the
// clip. In a clip of one frame the end script replaces the start script, since both belong to
// frame 1.
void SceneClips::arm(const Scene& scene, const Clip& clip) {
    const Armed armed{scene, clip};
    // A frame holds one script, so each frame's rest is gathered here before any is attached. A rest stops the clip.
    std::map<int, Action> rests;
    rests[1] = [=, this] { std::visit([&](const auto& kind) { start(kind, armed); }, armed.scene.clip); };
    rests[clip.totalFrames()] = [=, this] { end(armed); };
    int endFrame = clip.totalFrames();

    if (const auto* staged = std::get_if<StagedTarget>(&scene.clip)) {
        // Stop 0 gets no rest of its own, because the start script on frame 1 already handles it.
        for (std::size_t index = 1; index < staged->stops.size(); ++index) {
            rests[staged->stops[index].frame] = [=, this] {
                _context.enabletrue();
                reachStop(*staged, index, armed);
            };
        }
    } else if (const auto* entry = std::get_if<PuzzleEntry>(&scene.clip); entry != nullptr && entry->labelled) {
        // A labelled entry waits at "a2" and ends at "a3", which may come before the last frame.
        // It needs at least one reward, because rewards.at(0) throws on an empty list.
        rests[clip.frameOf("a2")] = [=, this] { waitForPuzzleLabelled(*entry, armed); };
        endFrame = clip.frameOf("a3");
        rests[endFrame] = [=, this] {
            end(armed);
            clip.find(armed.scene.scene)
                .setVisible(!_context.progress.holds({takenWhen(armed.scene.rewards.at(0), armed.scene)}));
        };
    } else if (entry != nullptr) {
        rests[waitingFrame] = [=, this] { waitForPuzzle(*entry, armed); };
    }

    // The animation from the last rest to the end may show a reward before the end offers it, and a reward that is
    // seen must take a tap. A reward's picture can be made anew between two frames, so each frame offers what it shows.
    const int offersFrom =
        scene.rewards.empty() || endFrame <= 1 ? endFrame : std::prev(rests.lower_bound(endFrame))->first + 1;
    // With rests on frames 1, 3 and 20 and the end on 20, the last rest before the end is 3, so
    // frames 4 to 19 offer what they show and frame 20 offers through end. Without rewards the
    // range is empty.
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        const auto rest = rests.find(frame);
        const bool offers = frame >= offersFrom && frame < endFrame;
        if (rest == rests.end() && !offers) {
            continue;
        }
        clip.addFrameScript(frame, [=, this, rest = rest == rests.end() ? Action() : rest->second] {
            if (offers) {
                offerShown(armed);
            }
            if (rest) {
                // The stop comes before the rest, because a rest may start the clip again with
                // play or gotoAndPlay and a later stop would undo that. A frame that only offers
                // does not stop, so the animation runs on.
                clip.stop();
                rest();
            }
        });
    }
}

void SceneClips::offerShown(const Armed& armed) {
    for (const PickUp& reward : armed.scene.rewards) {
        if (armed.clip.find("obj" + std::to_string(reward.item))) {
            offer(reward, armed.scene, armed.clip);
        }
    }
}

void SceneClips::offer(const PickUp& pickUp, const Scene& scene, const Clip& parent) {
    _inventory.object_takenfun(parent.child("obj", pickUp.item), pickUp.item, takenWhen(pickUp, scene));
}

// The jump lands on the end script, so a clip that is already finished offers its untaken rewards
// and applies its reveals again at each entry.
bool SceneClips::finishIfSet(const Variable& variable, const Clip& clip) const {
    const bool set = _context.progress.isSet(variable);
    if (set) {
        clip.gotoAndStop(clip.totalFrames());
    }
    return set;
}

void SceneClips::showParts(const Items& items, const Clip& clip) const {
    // Parts are numbered from 1 in the order of the items, so the second item's flag decides
    // whether "i2" shows.
    for (int part = 1; const ItemId item : items) {
        clip.child("i", part++).setVisible(_context.progress.isSet(hitFlagOf(item)));
    }
}

void SceneClips::start(const CombinationLock& lock, const Armed& armed) {
    const bool open = _context.progress.isSet(lock.state);
    // Each answer doubles as a frame number: for the answer 3, 1, 4 an open lock shows "q1" on
    // frame 3, "q2" on 1 and "q3" on 4. A closed lock shows all its dials on dialsStartOn.
    for (int number = 1; const int answer : lock.answer) {
        armed.clip.find("q" + std::to_string(number++)).gotoAndStop(open ? answer : lock.dialsStartOn);
    }
    if (finishIfSet(lock.state, armed.clip)) {
        return;
    }
    // An empty condition would hold at once and reveal the clue, so a lock without clueWhen is
    // left out here. A room's copy can reveal the clue too; only openLock is kept to the close-up.
    if (!lock.clueWhen.empty()) {
        _context.progress.reveal({{lock.clue, lock.clueWhen}});
    }
    if (!isCopy(armed)) {
        _locks.openLock(lock, armed.clip);
    }
}

void SceneClips::start(const Prop& prop, const Armed& armed) {
    // There is no isCopy test here, so a prop can be worked in its room as well as in its
    // close-up.
    if (!finishIfSet(prop.state, armed.clip) && _context.progress.holds(prop.armedWhen)) {
        _locks.Click_Movefun(prop, armed.clip);
    }
}

void SceneClips::start(const TapSequence& sequence, const Armed& armed) {
    if (!finishIfSet(sequence.state, armed.clip) && !isCopy(armed)) {
        _locks.armTapSequence(sequence, armed.clip);
    }
}

void SceneClips::start(const ItemTarget& target, const Armed& armed) {
    finishIfSet(hitFlagOf(target), armed.clip);
}

void SceneClips::start(const MultiItemTarget& target, const Armed& armed) {
    if (!finishIfSet(target.group, armed.clip)) {
        showParts(target.items, armed.clip);
    }
}

void SceneClips::start(const StagedTarget& target, const Armed& armed) {
    reachStop(target, 0, armed);
}

// Stops are passed one jump at a time. With stops on frames 1, 10 and 20 and the first two flags
// set, the start script jumps to 10, the rest there jumps to 20, and the clip waits there for the
// third flag. Once the last flag is set the jump goes to the last frame.
void SceneClips::reachStop(const StagedTarget& target, std::size_t index, const Armed& armed) {
    if (_context.progress.isSet(target.stops.at(index).flag)) {
        armed.clip.gotoAndStop(index + 1 < target.stops.size() ? target.stops[index + 1].frame : armed.clip.totalFrames());
    }
}

void SceneClips::start(const PuzzleEntry& entry, const Armed& armed) {
    if (!entry.trigger.empty() && !_context.progress.isSet(entry.trigger)) {
        // With items to place, the clip stays on frame 1 and shows the parts placed so far until
        // the trigger is set elsewhere. Without items, arriving here is itself the trigger.
        if (!entry.items.empty()) {
            showParts(entry.items, armed.clip);
            return;
        }
        _context.progress.set(entry.trigger);
    }
    armed.clip.gotoAndStop(entry.labelled ? armed.clip.frameOf("a2") : waitingFrame);
}

void SceneClips::waitForPuzzle(const PuzzleEntry& entry, const Armed& armed) {
    if (_context.game.settings.entryFrameInputOff) {
        _context.enabletrue();
    }
    // The done test comes first so that a room's copy also shows the finished state; an unfinished
    // copy just rests.
    if (finishIfSet(entry.done, armed.clip) || isCopy(armed)) {
        return;
    }
    if (_context.progress.isSet(solvedFlagOf(entry))) {
        // The flag is stored before the animation plays, so a player who leaves halfway finds the
        // clip at its end next time. Play resumes one frame on, because waitingFrame would run
        // this script again.
        _context.progress.set(entry.done);
        armed.clip.gotoAndPlay(waitingFrame + 1);
    } else {
        _context.gameMc.gotoAndStop(sceneOf(entry));
    }
}

// The done flag goes from 0 to 1 when the player is sent into the puzzle, and from 1 to 2 when the
// reward starts. At 1 with the puzzle unsolved the clip rests here and does not send the player in
// again.
void SceneClips::waitForPuzzleLabelled(const PuzzleEntry& entry, const Armed& armed) {
    Progress& progress = _context.progress;
    _context.enabletrue();
    if (progress[entry.done] >= rewardStarted) {
        armed.clip.gotoAndStop("a3");
    } else if (progress.isSet(entry.done) && progress.isSet(solvedFlagOf(entry))) {
        progress.set(entry.done, rewardStarted);
        // Input stays off while the reward animation plays, until end at "a3" turns it on.
        _context.enablefalse();
        armed.clip.play();
    } else if (!progress.isSet(entry.done) && !isCopy(armed)) {
        progress.set(entry.done, sentIntoPuzzle);
        _context.gameMc.gotoAndStop(sceneOf(entry));
    }
}

// A two-pass door opens once in the close-up, whose end leads to the room, and then again as the
// room's copy, whose end calls _leave. Playing starts at frame 2 because frame 1 would run this
// script again.
void SceneClips::start(const ExitDoor& door, const Armed& armed) {
    if (_context.game.settings.exitDoorKind != ExitDoorKind::twoPass) {
        start(door.key, armed);
    } else if (_context.progress.isSet(hitFlagOf(door.key))) {
        armed.clip.gotoAndPlay(2);
    }
}

void SceneClips::end(const Armed& armed) {
    const Scene& scene = armed.scene;
    // A reward taken on the way flies on with the input off; its landing turns the input on.
    if (!_inventory.flying()) {
        _context.enabletrue();
    }
    _inventory.visiblefalse(scene.removes);
    // An item with a keptUntil condition stays in the inventory after its use: it is shown at each
    // end until the condition holds, and hidden from then on.
    if (const ItemTarget* target = itemTargetOf(scene.clip); target != nullptr && !target->keptUntil.empty()) {
        if (_context.progress.holds(target->keptUntil)) {
            _inventory.visiblefalse({target->item});
        } else {
            _inventory.visibletrue(target->item);
        }
    }
    _context.progress.reveal(scene.revealsAtEnd);
    for (const PickUp& reward : scene.rewards) {
        // A room's copy may leave out a reward that would give a clue away.
        if (!isCopy(armed) || armed.clip.find("obj" + std::to_string(reward.item))) {
            offer(reward, scene, armed.clip);
        }
    }
    if (scene.atEnd != nullptr) {
        scene.atEnd(armed.clip);
    }
    if (!std::holds_alternative<ExitDoor>(scene.clip)) {
        return;
    }
    if (_context.game.settings.exitDoorKind == ExitDoorKind::twoPass && !isCopy(armed)) {
        _context.gameMc.gotoAndStop(scene.room);
    } else {
        // A door that is already open comes through here again at a later entry, so the leave
        // action must bear repeated calls.
        _leave();
    }
}

} // namespace latchkey
