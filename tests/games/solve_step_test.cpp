/*
 * Plays puzzle boards to their winning move, presses something while the delay after the win still
 * runs, and checks which scene the player ends up in. The boards come from one table that lists
 * their moves as clip paths, tapped in order by a shared helper. That helper returns as soon as
 * the win is stored, which leaves the rest of the delay to the test. Points for the later press
 * are found before the winning move, because input may be locked afterwards. A last test skips a
 * board instead of solving it and reads the log.
 */
#include "tests/support/solver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace latchkey::test {
namespace {

using Taps = std::vector<std::string>;

// The values are the button numbers of puzzle 61, clockwise from 1, so right becomes puzz61/n2.
// The enum is unscoped because taps() takes its numbers as int.
enum Direction { up = 1, right, down, left };

// Builds one path per number: "puzz62/i" with 13 and 14 gives puzz62/i13 and puzz62/i14.
Taps taps(const std::string& prefix, const std::vector<int>& numbers) {
    Taps paths;
    for (const int number : numbers) {
        paths.push_back(prefix + std::to_string(number));
    }
    return paths;
}

Taps operator+(Taps first, const Taps& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Each board's moves from its deal to its win, the last move winning.
struct Win {
    int game;
    // Also yields the name of the stored win, by dropping the first four letters: zoom62 gives
    // puzzle62.
    std::string board;
    // Must not be empty, as winUpTo treats the last entry apart from the others.
    Taps moves;
    // Where the player is once the win delay is over, after pressing the down arrow in it.
    std::string leadsTo;
};

// A row taps its cell once and then its direction buttons: the first becomes puzz62/i33,
// puzz62/s1, puzz62/s3. These numbers differ from those of Direction, so the two must not be
// mixed.
Taps curlingStones() {
    // The rink numbers its buttons left, right, up, down.
    constexpr int toLeft = 1;
    constexpr int toRight = 2;
    constexpr int toTop = 3;
    constexpr int toBottom = 4;
    const std::vector<std::pair<int, std::vector<int>>> slides{
        {33, {toLeft, toTop}},
        {4, {toLeft, toBottom, toBottom, toBottom, toBottom, toBottom}},
        {15, {toTop, toTop}},
        {1, {toRight, toRight, toBottom, toRight, toBottom}},
        {24, {toBottom}},
        {18, {toRight, toRight, toRight, toRight, toRight, toRight}},
        {26, {toTop, toLeft, toTop, toTop, toTop}},
        {30, {toLeft, toTop, toLeft, toLeft, toLeft, toLeft, toLeft}}};
    Taps moves;
    for (const auto& [cell, directions] : slides) {
        moves = moves + taps("puzz62/i", {cell}) + taps("puzz62/s", directions);
    }
    return moves;
}

// Here the block is tapped again before every slide, even when it is the same one as before: {2,
// right} becomes puzz61/i2, puzz61/n2.
Taps slidingBlocks() {
    const std::vector<std::pair<int, Direction>> slides{
        {2, right}, {8, right}, {2, up}, {2, right}, {1, up},    {9, left},  {1, left}, {4, right}, {11, right}, {4, down},
        {4, right}, {5, right}, {1, up}, {3, left},  {6, right}, {7, right}, {8, down}, {3, down},  {3, left},   {3, up}};
    Taps moves;
    for (const auto& [block, direction] : slides) {
        moves = moves + taps("puzz61/i", {block}) + taps("puzz61/n", {direction});
    }
    return moves;
}

const std::vector<Win>& wins() {
    // Built at the first call and kept, so the returned reference stays valid for the tests that
    // loop over it.
    static const std::vector<Win> all{
        {1, "zoom62", taps("puzz62/i", {13, 14, 11, 12, 14, 15, 15, 16, 10, 11, 9, 10, 6, 7, 7, 8, 6, 7, 1, 2, 2, 3, 1, 2}),
         "zoom29"},
        {3, "zoom62", taps("puzz62/i", {4, 3, 2, 1, 6, 8, 9, 6, 5, 4, 3, 1, 10, 9, 6, 7, 8, 9, 10, 1, 6, 5, 4, 1}),
         "zoom37"},
        {5, "zoom62", taps("puzz62/i", {1, 2, 3, 4, 4, 5, 5, 6, 7, 9, 4, 9, 1, 9, 5, 9, 3, 9, 8, 9}), "zoom33"},
        {6, "zoom62", curlingStones(), "zoom36"},
        {7, "zoom62", taps("puzz62/i", {9, 14, 8, 9,  14, 13, 9,  14, 14, 15, 4,  14, 5,  4,  14, 9, 4,  14, 9,
                                        8, 14, 9, 10, 14, 14, 4,  4,  5,  11, 10, 10, 14, 14, 4,  3, 14, 14, 10,
                                        2, 3,  3, 14, 10, 11, 14, 10, 15, 14, 14, 3,  13, 14, 3,  2, 14, 3}),
         "zoom35"},
        // Puzzle 61 leads to its host only if it is still shown when its delay is over.
        {9, "zoom61", taps("puzz61/i", {4,  3, 9, 4, 5, 6, 8, 9, 4,  5, 10, 9,  4,  1, 3, 4, 2, 3, 11,
                                        10, 9, 8, 4, 9, 3, 4, 9, 10, 4, 9,  10, 11, 5, 4, 3, 2, 8, 7}),
         "main3"},
        // Its win locks input at once, so the down arrow is not taken.
        {10, "zoom61", slidingBlocks(), "zoom17"},
    };
    return all;
}

// Plays the board up to its winning move, makes it, and waits for the win to be stored, which comes before the delay.
void winUpTo(Player& player, const Win& win) {
    // Stops one short of the end: of 24 moves, 23 are tapped here.
    for (auto move = win.moves.begin(); move + 1 != win.moves.end(); ++move) {
        player.tap(*move);
    }
    // The last move is a touch followed by short waits, so that the caller gets control while the
    // delay is still running.
    player.touch(win.moves.back());
    const std::string solved = "puzzle" + win.board.substr(4);
    for (int frames = 0; player.stored(solved) == 0; ++frames) {
        // Gives up after 500 waits of 10 ms, five seconds in all. A failure here leaves this
        // function but not the test that called it.
        ASSERT_LT(frames, 500) << "the last move of game " << win.game << " does not win";
        player.wait(10ms);
    }
}

// Where a press reaches the clip now, for a press later on in which input may be locked.
Point pointOf(const Player& player, const Clip& clip) {
    const std::optional<Point> point = player.at(clip);
    if (!point) {
        // A function that returns a value cannot use ASSERT, so an exception ends the test
        // instead.
        throw std::runtime_error(clip.name() + " cannot be pressed");
    }
    return *point;
}

// Takes a bare point and does not ask whether anything can be hit there, so it also works while
// input is locked.
void press(Player& player, Point point) {
    player.pointerDown(point);
    player.pointerUp(point);
}

TEST(SolveStep, TheDownArrowInTheWinDelayLeadsWhereTheBoardSays) {
    for (const Win& win : wins()) {
        SCOPED_TRACE("game " + std::to_string(win.game) + ", " + win.board);
        Player player(win.game);
        Solver(player).reach(win.board);
        // Has to come before winUpTo: in the delay the arrow may no longer be reachable, and
        // pointOf would throw.
        const Point downArrow = pointOf(player, player.clip("downbtn"));
        winUpTo(player, win);
        press(player, downArrow);
        player.settle();
        EXPECT_EQ(player.scene(), win.leadsTo);
    }
}

TEST(SolveStep, AnExamineViewOpenedInTheWinDelayStaysOpen) {
    int examined = 0;
    for (const Win& win : wins()) {
        if (win.board != "zoom62") {
            continue;
        }
        Player player(win.game);
        Solver(player).reach(win.board);
        Items held = player.held();
        // An item that the puzzle removes cannot be counted on to be in its slot during the delay,
        // so it is no candidate.
        std::erase_if(held, [&](ItemId item) { return std::ranges::count(player.rules().puzzle62.removes, item) > 0; });
        const auto& scenes = player.rules().scenes;
        // Finds the first scene that examines something still in hand. A board without one is
        // passed over.
        const auto view = std::ranges::find_if(scenes, [&](const Scene& scene) {
            return std::ranges::any_of(scene.examines, [&](ItemId item) { return std::ranges::count(held, item) > 0; });
        });
        if (view == scenes.end()) {
            continue;
        }
        SCOPED_TRACE("game " + std::to_string(win.game));
        // The search cannot come back empty, since view was chosen for having such an item; that
        // makes the dereference valid.
        const ItemId item =
            *std::ranges::find_if(view->examines, [&](ItemId candidate) { return std::ranges::count(held, candidate) > 0; });
        const Point slot = pointOf(player, player.slotOf(item));
        winUpTo(player, win);
        press(player, slot);
        player.settle();
        // Settling runs past the win delay, so a change of scene at its end would show here.
        EXPECT_EQ(player.scene(), view->scene);
        player.tap("closeBtn");
        EXPECT_TRUE(player.sees("mcGamePlayUiContainer/mcGamePlayUI")) << "the heads-up display is back";
        ++examined;
    }
    // Without this the test would pass even if every board had been passed over.
    EXPECT_GT(examined, 0) << "no board was won with an examinable item in hand";
}

TEST(SolveStep, Game10SkipsItsSlidingBlocksToRustmoorShed) {
    Player player(10);
    Solver(player).reach("zoom61");
    // The lines returned here are dropped; the counts below look at the second call, made after
    // the skip.
    player.log();
    player.skip();
    const std::vector<std::string> log = player.log();
    EXPECT_EQ(std::ranges::count(log, "link https://games.example.com/play.php?games&id=108&game=Rustmoor-Shed"), 1);
    EXPECT_EQ(std::ranges::count(log, "banner"), 0);
    // The same scene that solving the board leads to in wins().
    EXPECT_EQ(player.scene(), "zoom17");
}

} // namespace
} // namespace latchkey::test
