/*
 * Turns a player's steps into pointer input on the headless app and waits for the outcome. A step
 * looks up its clip by path, lets reach() clear the shell's overlays and find a point to press,
 * sends the input, and ends in finishStep(), which lets the stage come to rest and checks it for
 * faults. What the player holds and has achieved is read from the store, where he stands from the
 * label of the game's timeline. Whatever goes wrong ends in fail(), which throws and names the
 * scene.
 */
#include "tests/support/player.h"

#include "engine/inventory.h"
#include "platform/node.h"

#include <deque>
#include <ranges>

namespace latchkey::test {
namespace {

constexpr Millis settleStep = 20ms;
// Measured on the app's clock, not in real time: settle() gives up after 3001 steps of 20 ms, when
// the time waited first exceeds 60 s.
constexpr Millis longestAnimation = 60s;

// Searches depth first in the order of the children. A hidden child is passed over with all that
// is in it, and a child of the right name wins over its own descendants. The result is an empty
// clip if nothing matches.
Clip findDeep(const Clip& parent, std::string_view name) {
    for (const Clip& child : parent.children()) {
        if (Clip found = !child.visible() ? Clip() : child.name() == name ? child : findDeep(child, name)) {
            return found;
        }
    }
    return {};
}

// The rooms that a room's arrows lead to, as a player who has been there would remember.
std::vector<std::string> exitsOf(const Clip& gameMc, const std::string& room) {
    std::vector<std::string> exits;
    for (const Layer& layer : gameMc.node()->symbol().layers) {
        const auto* child = std::get_if<Layer::Child>(&layer.content);
        // Reads the symbol's layers at the frame of the given room rather than the children now on
        // show, so walkTo() can look ahead from rooms the player is not in.
        if (child != nullptr && isRoom(child->name) && layer.isOn(gameMc.frameOf(room))) {
            exits.push_back(child->name);
        }
    }
    return exits;
}

} // namespace

Player::Player(int game, Headless::Options options) : _options(std::move(options)), _game(game) {
    // Without a folder from the caller the saves go to _scratch, which is declared before _app and
    // so outlives it.
    if (_options.saves.empty()) {
        _options.saves = _scratch.path();
    }
    restart();
}

void Player::restart() {
    // The old app must be gone before the new one is made on the same save folder. The assignment
    // alone would build the new one while the old one still lives.
    _app.reset();
    _app = std::make_unique<Headless>(_options);
    choose(_game);
}

void Player::home() {
    tap(_app->stage().root().child("gameMc").child("home"), "home");
}

void Player::choose(int game) {
    // Kept so that restart() comes back to the game chosen last, not to the one given to the
    // constructor.
    _game = game;
    tap(_app->stage().root().child("gameMc").child("b", game), "menu");
    if (!clip()) {
        fail("the game did not load");
    }
}

void Player::tap(std::string_view path) {
    tap(find(path), path);
}

void Player::tap(std::string_view prefix, const std::vector<int>& numbers) {
    for (const int number : numbers) {
        tap(std::string(prefix) + std::to_string(number));
    }
}

void Player::tap(const Clip& clip, std::string_view what) {
    const Point point = reach(clip, what);
    pointerDown(point);
    pointerUp(point);
    finishStep(what);
}

void Player::touch(std::string_view path) {
    const Point point = reach(find(path), path);
    pointerDown(point);
    pointerUp(point);
}

void Player::drag(std::string_view path, std::string_view ontoPath) {
    dragTo(reach(find(path), path), find(ontoPath).bounds().centre(), path);
}

void Player::dragTo(Point from, Point to, std::string_view what) {
    pointerDown(from);
    // Stops halfway, so the stage sees the pointer travel: from (100, 100) to (300, 500) it passes
    // (200, 300), with 50 ms at each of the last two points.
    pointerMove((from + to) * 0.5);
    wait(50ms);
    pointerMove(to);
    wait(50ms);
    pointerUp(to);
    finishStep(what);
}

void Player::go(std::string_view scene) {
    if (isExamineView(this->scene())) {
        tap("closeBtn");
    }
    if (this->scene() == scene) {
        return;
    }
    // Arrows are followed from room to room, so a close-up is left first, even if the target is
    // another close-up of the same room.
    if (!isRoom(this->scene())) {
        tap("downbtn");
    }
    if (isRoom(scene)) {
        walkTo(scene);
        return;
    }
    const Scene* row = findScene(rules(), scene);
    if (row == nullptr) {
        fail("there is no scene " + std::string(scene));
    }
    walkTo(row->room);
    // The hotspot of a close-up bears the name of its scene and may lie deep inside other clips.
    tap(findDeep(clip(), scene), scene);
}

void Player::walkTo(std::string_view room) {
    while (scene() != room) {
        // Breadth-first search that remembers, for each room found, the first arrow on the way
        // there. If main1 leads to main2 and main2 to main3, both main2 and main3 map to main2.
        // The start maps to an empty string. emplace() refuses rooms already known, so loops in
        // the map end and the shortest way wins.
        std::map<std::string, std::string> firstStepTo{{scene(), ""}};
        for (std::deque<std::string> open{scene()}; !open.empty(); open.pop_front()) {
            for (const std::string& exit : exitsOf(clip(), open.front())) {
                if (firstStepTo.emplace(exit, open.front() == scene() ? exit : firstStepTo[open.front()]).second) {
                    open.push_back(exit);
                }
            }
        }
        // A room that the search did not find gets an empty string from operator[], which is how
        // an unreachable room is told.
        const std::string step = firstStepTo[std::string(room)];
        if (step.empty()) {
            fail("no arrows lead to " + std::string(room));
        }
        tap(step);
        // Without this check an arrow that does not lead where its name says could keep the loop
        // walking for ever.
        if (scene() != step) {
            fail("the way to " + step + " led elsewhere");
        }
    }
}

void Player::take(ItemId item) {
    const std::string name = "obj" + std::to_string(item);
    tap(findDeep(clip(), name), name);
    // Exactly one: an item stored twice fails as well as one that is missing.
    if (std::ranges::count(held(), item) != 1) {
        fail(name + " did not reach the inventory");
    }
}

void Player::take(std::string_view scene, const Items& items) {
    go(scene);
    for (const ItemId item : items) {
        take(item);
    }
}

void Player::use(ItemId item, std::string_view targetPath) {
    const std::string what = "item" + std::to_string(item);
    const Point from = reach(slotOf(item), what);
    // Aims at the middle of the part that lies on the stage, since the centre of a clip that
    // reaches beyond the edge may itself be outside.
    dragTo(from, (targetPath.empty() ? sceneClip() : find(targetPath)).bounds().intersected(stageRect).centre(), what);
}

void Player::use(std::string_view scene, const Items& items) {
    go(scene);
    for (const ItemId item : items) {
        use(item);
    }
}

void Player::examine(ItemId item) {
    if (isExamineView(scene())) {
        tap("closeBtn");
    }
    tap(slotOf(item), "item" + std::to_string(item));
    // Examining an item may also end the game, so the scene cong passes as well as a view.
    if (!isExamineView(scene()) && scene() != "cong") {
        fail("item " + std::to_string(item) + " opened no view");
    }
}

void Player::dial(const std::vector<int>& frames) {
    for (int number = 1; const int frame : frames) {
        const Clip dial = sceneClip().child("q", number++);
        for (int turns = 0; dial.currentFrame() != frame; ++turns) {
            // Allows one tap more than a full round: a dial of 10 frames is tapped 11 times before
            // this fails. The frame is read straight after the release, so a dial has to step
            // without any time passing.
            if (turns > dial.totalFrames()) {
                fail(dial.name() + " never shows frame " + std::to_string(frame));
            }
            const Point point = reach(dial, dial.name());
            pointerDown(point);
            pointerUp(point);
        }
    }
    finishStep("dialled");
    tap("lock1");
}

void Player::unlock(std::string_view scene, const std::vector<int>& frames, const Items& rewards) {
    go(scene);
    dial(frames);
    take(scene, rewards);
}

void Player::press(const std::vector<int>& buttons) {
    tap(sceneClip().name() + "/q", buttons);
}

void Player::open() {
    tap(sceneClip(), "open");
}

void Player::skip() {
    tap("skip_btn");
    tap("mcSkip/btn1");
}

void Player::pointerDown(Point point) {
    _app->stage().pointerDown(point);
}

void Player::pointerMove(Point point) {
    _app->stage().pointerMove(point);
}

void Player::pointerUp(Point point) {
    _app->stage().pointerUp(point);
}

std::optional<Point> Player::at(const Clip& clip) const {
    return _app->at(clip);
}

Clip Player::slotOf(ItemId item) {
    const Items items = held();
    const auto place = std::ranges::find(items, item);
    if (place == items.end()) {
        fail("item " + std::to_string(item) + " is not held");
    }
    // The place among the held items gives the slot: with 4, 7 and 9 held, item 7 is at index 1
    // and so in i2. This counts on the saved slots having no gaps, as held() leaves out empty
    // ones.
    const Clip slot = find("mcContent/mcContainer").child("i", static_cast<int>(place - items.begin()) + 1);
    scrollTo(slot);
    return slot;
}

void Player::scrollTo(const Clip& slot) {
    const Clip track = find("mcGamePlayUiContainer/mcGamePlayUI/_mcScrollbar");
    const Clip thumb = track.child("thumb");
    // How far the thumb moves for each unit of the column. With a track of 500, a thumb of 100 and
    // a column of 1600 it is 400 / 800 = 0.5, so a slot 300 below the middle takes a drag of 150
    // down.
    const double columnToThumb = (track.bounds().height - thumb.bounds().height) / (slot.parent().bounds().height - 800);
    // Tests the height alone by putting x in the middle of the stage. A slot less than 20 from the
    // upper or lower edge counts as out of view.
    if (const double y = slot.bounds().centre().y; !stageRect.grown(-20).contains({stageWidth / 2.0, y})) {
        const Point grip = reach(thumb, "thumb");
        dragTo(grip, grip + Point{0, (y - stageHeight / 2.0) * columnToThumb}, "scroll");
    }
}

void Player::wait(Millis time) {
    _app->wait(time);
    check();
}

void Player::settle() {
    for (Millis waited{}; _app->stage().busy(); waited += settleStep) {
        if (waited > longestAnimation) {
            fail("it never comes to rest");
        }
        _app->wait(settleStep);
    }
    check();
}

std::string Player::scene() const {
    return clip().currentLabel();
}

Clip Player::clip(std::string_view path) const {
    const std::vector<Clip> loaded = _app->stage().root().find("gameMc").find("m1").children();
    // No children in m1 means that no game is loaded, and the result is then an empty clip. An
    // empty path splits into no parts and gives the game's own timeline.
    Clip found = loaded.empty() ? Clip() : loaded.front().find("gamecontainer").find("gameMc");
    for (const auto name : std::views::split(path, '/')) {
        found = found.find(std::string_view(name.begin(), name.end()));
    }
    return found;
}

const Game& Player::rules() const {
    return **std::ranges::find(_options.games, _game, &Game::number);
}

Clip Player::find(std::string_view path) const {
    Clip found = clip(path);
    if (!found) {
        fail("there is no " + std::string(path));
    }
    return found;
}

Clip Player::sceneClip() const {
    const Scene* row = findScene(rules(), scene());
    if (row == nullptr || clipNameOf(rules(), *row).empty()) {
        fail("this scene has no clip");
    }
    return find(clipNameOf(rules(), *row));
}

bool Player::sees(std::string_view path) const {
    Clip found = clip(path);
    // Climbs until it meets a hidden ancestor or the top, so one hidden parent is enough to make
    // the answer false.
    while (found.visible() && found.parent()) {
        found = found.parent();
    }
    return found.visible();
}

bool Player::glows(std::string_view path) const {
    return find(path).node()->glow != Glow::none;
}

int Player::stored(std::string_view variable) const {
    const Store* store = _app->stage().store();
    const int* value = store != nullptr ? store->get<int>(variable) : nullptr;
    // A variable that was not saved yet reads as 0, just as when there is no store.
    return value != nullptr ? *value : 0;
}

Items Player::held() const {
    const Store* store = _app->stage().store();
    Items items;
    for (int slot = 1; slot <= Inventory::inventaryitemcount && store != nullptr; ++slot) {
        if (const auto* record = store->get<Store::Array>("inven" + std::to_string(slot));
            record != nullptr && !record->empty()) {
            // The record keeps the item's number at index 2.
            items.push_back(std::get<int>(record->at(2)));
        }
    }
    return items;
}

std::vector<std::string> Player::log() {
    return _app->takeLog();
}

Point Player::reach(const Clip& clip, std::string_view what) {
    dismissShell();
    const auto point = at(clip);
    if (!point) {
        fail(std::string(what) + (clip ? " cannot be reached by a tap" : " is not there"));
    }
    return *point;
}

void Player::dismissShell() {
    for (const char* layer : {"adLayer", "pauseMclip"}) {
        const Clip cover = _app->stage().root().child(layer);
        // Presses the pointer directly, because tap() would come back here through reach() without
        // end.
        if (const auto point = at(findDeep(cover, cover.name() == "adLayer" ? "adClose" : "back_btn"))) {
            pointerDown(*point);
            pointerUp(*point);
        }
    }
}

void Player::finishStep(std::string_view what) {
    if (beforeSettling) {
        beforeSettling();
    }
    settle();
    if (const char* folder = std::getenv("LATCHKEY_SHOTS")) {
        dismissShell();
        // Step 7 gives 1007 and so "007", which keeps the pictures in order by name up to step
        // 999. The slashes of a clip path become dots below, or they would be taken for folders.
        std::string name = std::to_string(1000 + ++_steps).substr(1) + "-" + scene() + "-" + std::string(what) + ".png";
        std::ranges::replace(name, '/', '.');
        std::filesystem::create_directories(folder);
        _app->shot(std::filesystem::path(folder) / name);
    }
}

void Player::check() const {
    if (!_app->stage().faults().empty()) {
        fail(_app->stage().faults().front());
    }
}

void Player::fail(const std::string& reason) const {
    throw std::runtime_error("in \"" + scene() + "\": " + reason);
}

} // namespace latchkey::test
