/*
 * Derives from a game's rows what the engine would otherwise need spelt out: clip names, flag
 * names, and the conditions under which a clip is finished, a pick-up taken or a hotspot closed.
 * Names given in a row win over derived ones. The conditions build on stateOf and the hit flags,
 * so a change to a naming rule reaches all of them, and the variable lists at the end have to
 * declare the same names.
 */
#include "engine/game.h"

namespace latchkey {
namespace {

void addNumbered(std::vector<Variable>& names, const std::string& family, int last) {
    for (int number = 1; number <= last; ++number) {
        names.push_back(family + std::to_string(number));
    }
}

} // namespace

// The result points into the game's own list, and is null for an unknown label.
const Scene* findScene(const Game& game, std::string_view label) {
    const auto found = std::ranges::find(game.scenes, label, &Scene::scene);
    return found == game.scenes.end() ? nullptr : &*found;
}

bool isRoom(std::string_view label) {
    return label.starts_with("main");
}

bool isExamineView(std::string_view label) {
    return label.starts_with("iner");
}

std::string clipNameOf(const Game& game, const Scene& scene) {
    if (!scene.clipName.empty() || std::holds_alternative<std::monostate>(scene.clip)) {
        return scene.clipName;
    }
    // The label needs a digit here, or substr throws. "zoom3" gives "zm3_mc", or "puzz3" in a game
    // with puzzClipNames, and "iner1" gives "in1_mc".
    const std::string number = scene.scene.substr(scene.scene.find_first_of("0123456789"));
    if (isExamineView(scene.scene)) {
        return "in" + number + "_mc";
    }
    return game.settings.puzzClipNames ? "puzz" + number : "zm" + number + "_mc";
}

Variable stateOf(const SceneClip& clip) {
    return std::visit(
        [](const auto& kind) -> Variable {
            // Chosen by which member a kind has: state for locks, props and tap sequences, group
            // for multi-item and staged targets, trigger for puzzle entries. Item targets and exit
            // doors have none of them and give an empty name. A new kind with such a member joins
            // in by itself.
            if constexpr (requires { kind.state; }) {
                return kind.state;
            } else if constexpr (requires { kind.group; }) {
                return kind.group;
            } else if constexpr (requires { kind.trigger; }) {
                return kind.trigger;
            } else {
                return {};
            }
        },
        clip);
}

const ItemTarget* itemTargetOf(const SceneClip& clip) {
    const auto* door = std::get_if<ExitDoor>(&clip);
    return door != nullptr ? &door->key : std::get_if<ItemTarget>(&clip);
}

MultiItemTarget itemSetOf(const SceneClip& clip) {
    if (const auto* entry = std::get_if<PuzzleEntry>(&clip)) {
        // The trigger takes the place of the group flag, so the drop of the last item sets it.
        return {entry->items, entry->trigger};
    }
    const auto* set = std::get_if<MultiItemTarget>(&clip);
    return set != nullptr ? *set : MultiItemTarget();
}

Variable hitFlagOf(ItemId item) {
    return "i" + std::to_string(item) + "_hit";
}

Variable hitFlagOf(const ItemTarget& target) {
    return target.hit.empty() ? hitFlagOf(target.item) : target.hit;
}

Variable variableOf(const PickUp& pickUp) {
    return pickUp.variable.empty() ? "puzzle" + std::to_string(pickUp.item) : pickUp.variable;
}

AtLeast takenWhen(const PickUp& pickUp, const Scene& scene) {
    const Variable variable = variableOf(pickUp);
    // If a lock and the item 2 behind it share "puzzle2", 1 means open and 2 means taken. With a
    // variable of its own the item is taken at 1.
    return {variable, variable == stateOf(scene.clip) ? 2 : 1};
}

AtLeast finishedWhen(const SceneClip& clip) {
    if (const ItemTarget* target = itemTargetOf(clip)) {
        return {hitFlagOf(*target)};
    }
    if (const auto* staged = std::get_if<StagedTarget>(&clip)) {
        // The last stop's flag stands for the whole clip, so a staged target needs at least one
        // stop.
        return {staged->stops.back().flag};
    }
    if (const auto* entry = std::get_if<PuzzleEntry>(&clip)) {
        return {entry->done, entry->labelled ? 2 : 1};
    }
    return {stateOf(clip)};
}

Condition closedWhen(const Scene& scene) {
    // neverCloses only turns off the default from the pick-up. A condition given in the row
    // applies even then.
    if (scene.closedWhen.empty() && scene.pickUp && !scene.neverCloses) {
        return {takenWhen(*scene.pickUp, scene)};
    }
    return scene.closedWhen;
}

std::vector<Variable> variablesOf(const Game& game) {
    // The game's own names come first. Nothing here removes duplicates.
    std::vector<Variable> names = hitFlags(1, 35, game.variables);
    addNumbered(names, "puzzle", 71);
    addNumbered(names, "puzzlein", 10);
    addNumbered(names, "door", 10);
    names.insert(names.end(), {"puzzle131", "puzzle201", "i1_hit1", "i4_hit1", "i7_hit1", "i10_hit1", "i12_hit1", "i13_hit1",
                               "i22_hit1", "i29_hit1"});
    return names;
}

std::vector<Variable> extendedVariables(std::vector<Variable> own) {
    own.insert(own.end(),
               {"i3_hit1", "i5_hit1", "i5_hit2", "i9_hit1", "i15_hit2", "i15_hit3", "i15_hit4", "i19_hit1", "i19_hit2"});
    // Starts at 36 because variablesOf adds 1 to 35 for every game.
    return hitFlags(36, 48, std::move(own));
}

std::vector<Variable> hitFlags(ItemId first, ItemId last, std::vector<Variable> own) {
    for (ItemId item = first; item <= last; ++item) {
        own.push_back(hitFlagOf(item));
    }
    return own;
}

} // namespace latchkey
