/*
 * Describes a small made-up game as plain data and puts it in the place of game 5. The engine
 * tests derive from the fixture: they may first change its game, then call start(), which builds a
 * fresh folder with links to the packages, writes a save if one is wanted and creates the player.
 * escape() builds on start() to bring a test straight to the ending. Both puzzles deal the same
 * two-button board.
 */
#include "tests/engine/fixture_game.h"

namespace latchkey::test {
namespace {

// n1 wins. n2 slides away for a second, with the whole game locked.
struct TwoButtons : Board {
    explicit TwoButtons(Table& table) {
        const Clip slider = table.clip().child("n2");
        // The delay leaves time to go elsewhere between the press and the win.
        table.clip().child("n1").onClick([&table] { table.win(300ms); });
        slider.onClick([&table, slider] {
            // The lock is released only by the tween's completion, so a board that is left during
            // the slide depends on its scope's clean-up.
            table.lockInput(true);
            table.scope().tween(
                slider, {.duration = 1s, .position = Point{600, 200}, .onComplete = [&table] { table.lockInput(false); }});
        });
    }
};

} // namespace

// clang-format off
FixtureGame::FixtureGame() : game{
    .number = 5,
    .Game_Name = "Plain Boxes",
    .settings = {.volumeTrack = wideVolumeTrack},
    .variables = {"fbseen"},
    .strInventoryObject = std::vector<std::string>(36, "Box"),
    .scenes = {
        {.scene = "main1"},
        {.scene = "zoom1", .room = "main1", .pickUp = PickUp{1}},
        {.scene = "zoom2", .room = "main1", .clip = CombinationLock{.state = "puzzle2", .answer = {3, 2}, .clue = "door1"},
         .rewards = {{2}, {3}}, .closedWhen = {{"puzzle2", 2}, {"puzzle3"}}},
        {.scene = "zoom3", .room = "main1", .reveals = {{"door1"}}},
        {.scene = "zoom4", .room = "main1", .clip = Prop{"puzzle4"}, .rewards = {{4}}},
        {.scene = "zoom5", .room = "main1", .clip = Prop{"puzzle5"}, .rewards = {{5}}},
        {.scene = "zoom6", .room = "main1",
         .clip = TapSequence{.state = "door2", .buttons = 2, .presses = {1, 1, 2}, .gate = {{"door1"}}}, .removes = {book}},
        {.scene = "zoom7", .room = "main1", .clip = ItemTarget{.item = knife, .keptUntil = {{"i7_hit"}, {"i7_hit1"}}}},
        {.scene = "zoom8", .room = "main1",
         .clip = PuzzleEntry{.puzzle = 61, .items = {8, 9}, .trigger = "puzzle6", .done = "door3"}, .rewards = {{6}}},
        {.scene = "zoom9", .room = "main1", .clip = PuzzleEntry{.puzzle = 62, .done = "door4"}},
        {.scene = "zoom10", .room = "main1",
         .clip = StagedTarget{.stops = {{1, {10}, "i10_hit"}, {4, {11}, "i11_hit"}}, .group = "door5"}},
        {.scene = "zoom11", .room = "main1", .clip = ExitDoor{{.item = key}}},
        {.scene = "iner1", .examines = {book},
         .clip = ItemTarget{.item = knife, .hit = "i7_hit1", .keptUntil = {{"i7_hit"}, {"i7_hit1"}}}},
        {.scene = "iner2", .examines = {14, 15}, .pieces = {{{"puzzle14"}}, {{"puzzle15"}}}}},
    .usedUp = {{.when = {{"door2"}}, .items = {book}}},
    .puzzle61 = {.room = "main1", .host = "zoom8", .deal = deals<TwoButtons>()},
    .puzzle62 = {.room = "main1", .host = "zoom9", .gate = {{"door1"}}, .removes = {14}, .skipLink = SkipLink::moreGames,
                 .deal = deals<TwoButtons>()}} {}
// clang-format on

void FixtureGame::start(const Items& items, const Store::Values& values) {
    // The old player works with paths in the old folder, which emplace destroys, so the player has
    // to go first.
    player.reset();
    const std::filesystem::path& path = folder.emplace().path();
    create_symlink(packageFolder() / "Shell.latchkey", path / "Shell.latchkey");
    // The package takes the file name of game 5, the number under which the player opens it.
    create_symlink(packageFolder() / "Fixture.latchkey", path / "Game5.latchkey");
    // With neither items nor values there is no save file at all, which is how a first start
    // looks.
    if (!items.empty() || !values.empty()) {
        Store save(path / "Game5-EPISODE1.sqlite");
        save.set("saved", std::string("saved"));
        // Slots count from 1 in the order given: item 7 in first place is stored under inven1 as
        // true, true, 7, "i7".
        for (int slot = 1; const ItemId item : items) {
            save.set("inven" + std::to_string(slot++), Store::Array{true, true, item, "i" + std::to_string(item)});
        }
        // Written after the items, so that a test can overwrite a slot, such as inven2, with a
        // value of its own.
        for (const auto& [name, value] : values) {
            save.set(name, value);
        }
        save.commit();
    }
    // The player gets a pointer to the member, so changes made to it before start() take effect.
    // It is declared before the player and so outlives it.
    player.emplace(5, Headless::Options{.saves = path, .packages = path, .games = {&game}, .advertising = false});
}

void FixtureGame::escape(int seconds) {
    start({key}, {{"timeCount", seconds}});
    player->use("zoom11", {key});
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_EQ(player->scene(), "cong");
}

} // namespace latchkey::test
