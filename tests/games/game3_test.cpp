/*
 * Plays game 3 from the start to the cong scene and tests its two boards, the maze in zoom61 and
 * the button board in zoom62, on their own. The way to the maze is split into helpers that hand
 * items on to each other through the Player, so their order in reachTheMaze matters. The button
 * board can be reached without them. Clues count only once they have been read or visited, which
 * is why codes and boards are also tried too early.
 */
#include "tests/support/player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace latchkey::test {
namespace {

constexpr int up = 1;
constexpr int right = 2;
constexpr int down = 3;
constexpr int left = 4;

// Frames of the cells puzz61/i: the cell with the piece shows 2, and a cell on the trail behind it
// shows 9.
constexpr int mazePiece = 2;
constexpr int mazeClosed = 9;

bool holds(const Player& player, ItemId item) {
    return std::ranges::count(player.held(), item) > 0;
}

// Closes the item so that the next step finds the scene behind it. Unlike unroll, it opens
// nothing.
void read(Player& player, ItemId item) {
    player.examine(item);
    player.tap("closeBtn");
}

void unroll(Player& player, ItemId scroll) {
    player.examine(scroll);
    player.open();
    player.tap("closeBtn");
}

// The tool is used on the examined item, which then gives up its content. Closing at the end lets
// these calls follow one another.
void cutOpen(Player& player, ItemId item, ItemId tool, ItemId content) {
    player.examine(item);
    player.use(tool);
    player.take(content);
    player.tap("closeBtn");
}

// Ends with the Brush spent, and a Boot and a Diamond won.
void brushForClues(Player& player) {
    player.go("zoom1");
    player.unlock("zoom2", {3, 2, 4, 5}, {1});
    // Item 1 serves here and again in zoom3 after the restart, and only the second use spends it.
    player.use("zoom12", {1});
    player.restart();
    player.use("zoom3", {1});
    EXPECT_FALSE(holds(player, 1));
    player.unlock("zoom4", {2, 5, 4, 3}, {2, 43});
    player.go("zoom13");
    player.press({1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 4});
    player.take("zoom13", {11, 12});
}

// Works through nested finds: 4 contains 35, which cuts open 3 for 37. With 37, zoom7 gives up 5,
// which contains 42, which contains 38. Item 2 must come from brushForClues, and 38 is kept for
// zoom14.
void fishOutTheSandal(Player& player) {
    read(player, 2);
    player.unlock("zoom5", {2, 4, 2, 3, 1}, {3});
    player.take("zoom6", {4});
    player.examine(4);
    player.open();
    player.take(35);
    player.tap("closeBtn");
    cutOpen(player, 3, 35, 37);
    player.use("zoom7", {37});
    player.take(5);
    player.examine(5);
    player.take(42);
    player.tap("closeBtn");
    player.examine(42);
    player.open();
    player.take(38);
    player.tap("closeBtn");
}

void openTheParcels(Player& player) {
    player.take("zoom8", {6});
    cutOpen(player, 6, 43, 39);
    unroll(player, 39);
    player.unlock("zoom9", {2, 3, 4, 1}, {7});
    player.take("zoom10", {8});
    // Tool 7 opens 8 here and 17 after the restart, and is gone after that.
    cutOpen(player, 8, 7, 40);
    player.restart();
    player.take("zoom17", {17});
    cutOpen(player, 17, 7, 36);
    EXPECT_FALSE(holds(player, 7));
    read(player, 40);
    player.go("zoom11");
    // Three rounds that each use the numbers 1 to 6 once: 1 4 5 2 3 6, then 2 1 4 3 6 5, then 1 4
    // 2 3 6 5.
    player.press({1, 4, 5, 2, 3, 6, 2, 1, 4, 3, 6, 5, 1, 4, 2, 3, 6, 5});
    player.take("zoom11", {9, 10});
}

void matchTheBoots(Player& player) {
    player.use("zoom14", {38, 10, 12});
    player.take("zoom14", {13, 14});
    read(player, 9);
    EXPECT_EQ(player.stored("puzzle57"), 0) << "one boot is still missing";
    player.take("zoom15", {15});
    read(player, 15);
    player.unlock("zoom16", {8, 6, 4, 2}, {16});
}

// Expects a fresh game. Item 43 from the first helper opens a parcel in the third, and 12, 38 and
// 10 from the first three meet in the last.
void reachTheMaze(Player& player) {
    brushForClues(player);
    fishOutTheSandal(player);
    openTheParcels(player);
    matchTheBoots(player);
    player.take("zoom23", {22});
    player.take("zoom24", {23});
    player.take("zoom25", {24});
    player.take("zoom26", {25});
    player.take("zoom27", {26});
    player.take("zoom39", {44});
    unroll(player, 44);
    player.use("zoom28", {26, 16, 22, 23, 24, 25});
}

// Takes the four items it uses by itself, so a test can call it on a fresh Player.
void reachTheButtonBoard(Player& player) {
    player.take("zoom33", {30});
    player.take("zoom34", {31});
    player.take("zoom35", {32});
    player.take("zoom36", {33});
    player.use("zoom37", {30, 31, 32, 33});
}

// Needs item 14 from matchTheBoots and the tool 36 from openTheParcels.
void followTheStars(Player& player) {
    read(player, 14);
    player.unlock("zoom18", {5, 7, 3, 9}, {18});
    cutOpen(player, 18, 36, 41);
    player.take("zoom19", {19});
    read(player, 41);
    // The empty list means that there is nothing to take behind this lock; the play goes on in
    // zoom21.
    player.unlock("zoom20", {3, 2, 5, 7}, {});
    player.go("zoom21");
    player.press({2, 1, 3, 7, 5, 8, 4, 6, 9});
    player.take(20);
    player.use("zoom22", {20});
    player.take(21);
}

int frameOf(const Player& player, const std::string& path) {
    return player.clip(path).currentFrame();
}

TEST(Game3, IsPlayedFromTheMenuToTheEnding) {
    Player player(3);
    reachTheMaze(player);
    ASSERT_EQ(player.scene(), "zoom61");
    player.tap("puzz61/h", {up, left, down, left, down, right, up, left, up, left, down, right});
    ASSERT_EQ(player.scene(), "zoom28");
    player.restart();
    player.take("zoom28", {45, 27});

    reachTheButtonBoard(player);
    // Item 45 comes from the solved maze. Reading it lifts the seal, and as unroll closes it
    // again, the board is in front for the taps below.
    unroll(player, 45);
    ASSERT_EQ(player.scene(), "zoom62");
    EXPECT_FALSE(player.sees("puzz62/seal"));
    player.tap("puzz62/i", {4, 3, 2, 1, 6, 8, 9, 6, 5, 4, 3, 1, 10, 9, 6, 7, 8, 9, 10, 1, 6, 5, 4, 1});
    ASSERT_EQ(player.scene(), "zoom37");
    player.take(34);

    followTheStars(player);
    player.use("zoom29", {21, 27, 34});
    player.take(28);
    player.use("zoom30", {28});
    player.go("zoom32");
    // The same 6, 9, 7, 3 opens the lock after a visit to zoom31.
    player.dial({6, 9, 7, 3});
    EXPECT_EQ(player.stored("puzzle29"), 0) << "the tallies have not been seen";
    player.go("zoom31");
    player.unlock("zoom32", {6, 9, 7, 3}, {29});
    EXPECT_EQ(player.held(), Items{29});

    player.use("zoom38", {29});
    player.wait(5s);
    EXPECT_EQ(player.scene(), "cong");
}

TEST(Game3, TheMazePieceSlidesUntilBlockedAndNeverCrossesItsTrail) {
    Player player(3);
    reachTheMaze(player);

    player.tap("puzz61/h", {up, left});
    EXPECT_EQ(frameOf(player, "puzz61/i19"), mazePiece);
    EXPECT_EQ(frameOf(player, "puzz61/i21"), mazeClosed);
    // Right would lead back over the closed cells, so the piece has to stay in i19.
    player.tap("puzz61/h", {right});
    EXPECT_EQ(frameOf(player, "puzz61/i19"), mazePiece);

    player.tap("reset_btn");
    // Two touches with no settling between them, so the second press comes before the first has
    // moved the piece. That i28 is not closed shows that the slide to the right left no trail.
    player.touch("puzz61/h2");
    player.touch("puzz61/h3");
    player.settle();
    EXPECT_EQ(frameOf(player, "puzz61/i40"), mazePiece) << "the last of two quick presses decides";
    EXPECT_NE(frameOf(player, "puzz61/i28"), mazeClosed);

    player.tap("reset_btn");
    player.touch("puzz61/h2");
    player.tap("reset_btn");
    EXPECT_EQ(frameOf(player, "puzz61/i27"), mazePiece) << "a reset cancels the pending slide";
}

TEST(Game3, TheButtonBoardIsSealedUntilItsScrollIsRead) {
    Player player(3);
    reachTheButtonBoard(player);
    ASSERT_EQ(player.scene(), "zoom62");

    player.tap("puzz62/i4");
    EXPECT_EQ(frameOf(player, "puzz62/i4"), 8);
    EXPECT_TRUE(player.sees("puzz62/seal"));
    EXPECT_FALSE(player.sees("skip_btn"));
}

} // namespace
} // namespace latchkey::test
