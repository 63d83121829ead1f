/*
 * Picks the next move from the game's table of scenes and the saved variables, and plays it
 * through Player. win() and reach() tidy up once and then repeat step(), which tries the scenes in
 * table order and carries out the first task that works. taskIn() and the functions under it only
 * decide: they return the move as an Action, to be run once the player is there. An empty Action
 * means there is nothing to do, while one that does nothing means that going there is itself the
 * move.
 */
#include "tests/support/solver.h"

namespace latchkey::test {

void Solver::tidy() {
    // The pointer, the background state and the animations come first, since the lookups below
    // need a stage at rest. If no game is open after that, the current one is chosen again.
    _player.pointerUp({-1, -1});
    _player.app().stage().activate();
    _player.settle();
    if (!_player.clip()) {
        _player.choose(_player.rules().number);
    }
    for (const char* closer : {"_soundmc/_closeBtn", "pauseMc/MC", "Fbmc/Cbtn", "mcSkip/btn2"}) {
        if (_player.sees(closer)) {
            _player.tap(closer);
        }
    }
    if (_player.clip("infrm_btn").currentFrame() == 2) {
        _player.tap("infrm_btn");
    }
    // Topmost first, since one may lie on another.
    const std::vector<Clip> column = _player.clip("mcContent/mcContainer").children();
    for (auto slot = column.rbegin(); slot != column.rend(); ++slot) {
        // A slot belongs on the well of its own number, i3 on well3, and is stray if their
        // positions differ. Tapping a slot can end the game, so ended() is asked again for each
        // one.
        const Clip well = slot->parent().find("well" + std::to_string(slot->number()));
        if (slot->visible() && slot->position() != well.position() && !ended()) {
            _player.scrollTo(*slot);
            _player.tap("mcContent/mcContainer/" + slot->name());
        }
    }
    if (_player.clip("hint_btn").currentFrame() == 2 && _player.sees("hint_btn")) {
        _player.tap("hint_btn");
    }
}

bool Solver::ended() const {
    const std::string scene = _player.scene();
    // The scenes start and inst count as ended too, so win() stops there, while reach() throws.
    return scene == "cong" || scene == "start" || scene == "inst";
}

namespace {

constexpr int mostSteps = 500;

} // namespace

void Solver::win() {
    tidy();
    for (int steps = 0; !ended(); ++steps) {
        if (steps == mostSteps) {
            throw std::runtime_error("the game goes round in circles at " + _player.scene());
        }
        step();
    }
}

void Solver::reach(std::string_view board) {
    // Set before the first step, since taskAt() compares it to decide whether to skip. It stays
    // set afterwards: the board must be solved by hand before win(), or step() would enter it
    // again and again without skipping it.
    _board = board;
    tidy();
    // The frame shows its reset button only while the board is unsolved and its gate is open.
    for (int steps = 0; _player.scene() != board || !_player.sees("reset_btn"); ++steps) {
        if (steps == mostSteps || ended()) {
            throw std::runtime_error("the game does not reach " + _board + " from " + _player.scene());
        }
        step();
    }
}

void Solver::step() {
    std::string obstacles;
    for (const Scene& scene : _player.rules().scenes) {
        const auto opener = std::ranges::find_if(scene.examines, [this](ItemId item) { return has(item); });
        const Action task = taskIn(scene);
        // An examine view can be entered only through an item that opens it, so without one in
        // hand its task has to wait.
        if (!task || (isExamineView(scene.scene) && opener == scene.examines.end())) {
            continue;
        }
        try {
            if (opener != scene.examines.end()) {
                _player.examine(*opener);
            } else {
                // By way of the room, since a close-up reads its gate when it is entered.
                _player.go(scene.room.empty() ? scene.scene : scene.room);
                // Walking to the room may already have ended the game, and then neither the
                // close-up nor the task can be reached.
                if (!ended()) {
                    _player.go(scene.scene);
                }
            }
            if (!ended()) {
                task();
            }
            return;
        } catch (const std::runtime_error& error) {
            // Passing through the room of an exit door that is already open ends the game.
            if (_player.scene() == "cong") {
                return;
            }
            // A failed try is not final: the way may be blocked until another scene is done. The
            // reason is kept for the message in case no scene works.
            obstacles += std::string("\n") + error.what();
        }
    }
    throw std::runtime_error("dead end" + obstacles + "\n" + _player.app().stage().store()->toJson());
}

bool Solver::holds(const Condition& condition) const {
    // An empty condition holds, so a clip without a gate counts as open.
    return std::ranges::all_of(condition,
                               [this](const AtLeast& test) { return _player.stored(test.variable) >= test.value; });
}

bool Solver::has(ItemId item) const {
    return std::ranges::count(_player.held(), item) > 0;
}

bool Solver::canReveal(const std::vector<Reveal>& reveals) const {
    // A reveal is pending while its condition holds and its own flag is not saved yet.
    return std::ranges::any_of(reveals,
                               [this](const Reveal& reveal) { return holds(reveal.when) && !holds({{reveal.flag}}); });
}

Action Solver::taskIn(const Scene& scene) {
    const Action look = [] {};
    // A scene without a clip has nothing to finish. Rewards are offered once the clip is finished,
    // but a pick-up of the scene does not wait for that.
    const bool finished = !std::holds_alternative<std::monostate>(scene.clip) && holds({finishedWhen(scene.clip)});
    if (canReveal(scene.reveals) ||
        (finished && (canReveal(scene.revealsAtEnd) || std::holds_alternative<ExitDoor>(scene.clip)))) {
        return look;
    }
    std::vector<PickUp> offered = finished ? scene.rewards : std::vector<PickUp>();
    if (scene.pickUp) {
        offered.push_back(*scene.pickUp);
    }
    for (const PickUp& pickUp : offered) {
        if (!holds({takenWhen(pickUp, scene)})) {
            return [this, item = pickUp.item] { _player.take(item); };
        }
    }
    return finished ? Action() : taskAt(scene.clip);
}

Action Solver::taskAt(const SceneClip& clip) {
    if (const auto* lock = std::get_if<CombinationLock>(&clip)) {
        // The code counts as known if no clue is named, if the clue is saved or if clueWhen holds.
        // An empty clueWhen must be ruled out first, because holds() would accept it.
        const bool known = lock->clue.empty() || holds({{lock->clue}}) || (!lock->clueWhen.empty() && holds(lock->clueWhen));
        return known ? [this, lock] { _player.dial(lock->answer); } : Action();
    }
    if (const auto* prop = std::get_if<Prop>(&clip)) {
        return holds(prop->armedWhen) ? [this] { _player.open(); } : Action();
    }
    if (const auto* sequence = std::get_if<TapSequence>(&clip)) {
        return holds(sequence->gate) ? [this, sequence] { _player.press(sequence->presses); } : Action();
    }
    if (const ItemTarget* target = itemTargetOf(clip)) {
        return holds(target->needs) ? useOneOf({target->item}) : Action();
    }
    if (const auto* staged = std::get_if<StagedTarget>(&clip)) {
        // The first stop whose flag is not saved decides which items fit now. taskIn() comes here
        // only while the clip is unfinished.
        return useOneOf(
            std::ranges::find_if(staged->stops, [this](const auto& stop) { return !holds({{stop.flag}}); })->accepts);
    }
    if (const auto* entry = std::get_if<PuzzleEntry>(&clip);
        entry != nullptr && (entry->items.empty() || holds({{entry->trigger}}))) {
        return taskAt(*entry);
    }
    return useOneOf(itemSetOf(clip).items);
}

Action Solver::taskAt(const PuzzleEntry& entry) {
    const std::string number = std::to_string(entry.puzzle);
    if (holds({{"puzzle" + number}})) {
        return [] {};
    }
    if (!holds((entry.puzzle == 61 ? _player.rules().puzzle61 : _player.rules().puzzle62).gate)) {
        return {};
    }
    return [this, board = "zoom" + number] {
        if (_player.scene() != board) {
            _player.tap(clipNameOf(_player.rules(), *findScene(_player.rules(), _player.scene())) + "/" + board);
        }
        // The board asked for in reach() is left open to be solved by hand; another one is
        // skipped.
        if (board != _board) {
            _player.skip();
        }
    };
}

Action Solver::useOneOf(const Items& items) {
    const auto item = std::ranges::find_if(items, [this](ItemId candidate) { return has(candidate); });
    return item == items.end() ? Action() : [this, item = *item] { _player.use(item); };
}

} // namespace latchkey::test
