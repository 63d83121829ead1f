/*
 * Plays game 6 from start to "cong", then tests its two boards, zoom61 and zoom62, on new Players.
 * Placing four balls at a host scene opens a board, and solving or skipping that board releases a
 * reward at the host. The gather helpers need no earlier progress, which lets the board tests skip
 * the rest of the game. The long test also checks that clues must be seen before the steps that
 * depend on them, and that progress outlives restarts.
 */
#include "tests/support/player.h"

#include <gtest/gtest.h>

namespace latchkey::test {
namespace {

// The values are the numbers of the puzz62/s buttons, so {left, up} taps s1 and then s3. The enum
// has to stay unscoped, because slide() takes these as plain ints in a vector.
enum Direction { left = 1, right, up, down };

const Items glazedBalls{9, 10, 11, 12};
const Items crystalBalls{26, 27, 28, 29};

// The balls are picked up as 9, 11, 12, 10 but handed over in the order of glazedBalls, so the two
// orders need not match.
void gatherGlazedBalls(Player& player) {
    player.take("zoom10", {9});
    player.take("zoom12", {11});
    player.take("zoom13", {12});
    player.take("zoom11", {10});
}

void gatherCrystalBalls(Player& player) {
    player.take("zoom32", {26});
    player.take("zoom33", {27});
    player.take("zoom34", {28});
    player.take("zoom35", {29});
}

void unroll(Player& player, ItemId item) {
    player.examine(item);
    player.open();
    player.tap("closeBtn");
}

// One tap selects the stone and the selection then travels with it, so a whole list of directions
// steers the same stone. Tapping a cell that holds no stone leaves the earlier selection in force.
void slide(Player& player, int cell, const std::vector<int>& directions) {
    player.tap("puzz62/i", {cell});
    player.tap("puzz62/s", directions);
}

// The frame number tells which stone lies on the cell; frame 7 means the cell is empty.
int pieceOn(const Player& player, int cell) {
    return player.clip("puzz62").child("i", cell).currentFrame();
}

TEST(Game6, IsPlayedFromTheMenuToTheEnding) {
    Player player(6);
    player.take("zoom1", {1});
    unroll(player, 1);
    player.go("zoom2");
    player.dial({7, 8, 9, 9, 10, 11});
    player.take(2);
    unroll(player, 2);
    player.go("zoom3");
    player.press({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    player.take(3);
    player.use("zoom4", {3});
    player.take(4);
    player.take("zoom5", {5});
    player.use("zoom6", {5});
    player.restart();
    player.take("zoom6", {6});
    player.examine(4);
    player.tap("closeBtn");
    // Item 4 has been looked at but item 6 has not, and that must leave door1 at 0. Item 6 is
    // unrolled before zoom7 is dialled.
    EXPECT_EQ(player.stored("door1"), 0);
    unroll(player, 6);
    player.go("zoom7");
    player.dial({2, 9, 2, 3});
    player.take(7);
    EXPECT_EQ(player.held(), Items{7});

    player.go("zoom8");
    player.go("zoom9");
    player.dial({5, 3, 2, 4, 3});
    player.take(8);
    gatherGlazedBalls(player);
    player.use("zoom14", glazedBalls);
    ASSERT_EQ(player.scene(), "zoom61");
    player.tap("puzz61/n", {2, 1, 2, 6, 4, 3, 3, 2, 1, 5, 3});
    ASSERT_EQ(player.scene(), "zoom14");
    player.take(13);
    player.go("zoom15");
    player.go("zoom16");
    player.dial({7, 3, 6, 4, 8, 9, 5, 2});
    player.take(14);
    // Two of the four items go in before the restart and two after it, so zoom17 has to keep what
    // it was given.
    player.use("zoom17", {14, 7});
    player.restart();
    player.use("zoom17", {13, 8});
    player.take(15);

    player.examine(15);
    // Item 15 alone shows i1 without i2 and leaves puzzlein5 at 0. Item 16 is fetched and examined
    // before zoom20 is pressed.
    EXPECT_TRUE(player.sees("i1"));
    EXPECT_FALSE(player.sees("i2"));
    EXPECT_EQ(player.stored("puzzlein5"), 0);
    player.go("zoom18");
    player.go("zoom19");
    player.press({1, 2, 3, 4, 5, 6, 7, 8, 9});
    player.take(16);
    player.examine(16);
    player.go("zoom20");
    player.press({1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4});
    player.take(17);
    player.take("zoom21", {18});
    unroll(player, 18);
    player.go("zoom22");
    player.press({2, 1, 1, 2, 1, 2, 2, 1, 1});
    player.take(19);
    player.go("zoom24");
    // Seeing zoom24 is not enough to set door3; zoom23 is visited too before zoom25 is dialled.
    EXPECT_EQ(player.stored("door3"), 0);
    player.go("zoom23");
    player.go("zoom25");
    player.dial({8, 3, 2});
    player.take(20);
    player.use("zoom26", {17, 19, 20});
    player.take(21);
    EXPECT_EQ(player.held(), Items{21});

    player.go("zoom28");
    player.touch("puzz28/q1");
    EXPECT_EQ(player.clip("puzz28/q1").currentFrame(), 1) << "the bells are silent before the flags are seen";
    EXPECT_EQ(player.clip("loadMc1").currentFrame(), 1);
    // Visiting zoom27 is the only change between the two touches of q1, so it alone must account
    // for the bell and loadMc1 now moving to frame 2.
    player.go("zoom27");
    player.go("zoom28");
    player.touch("puzz28/q1");
    EXPECT_EQ(player.clip("puzz28/q1").currentFrame(), 2);
    EXPECT_EQ(player.clip("loadMc1").currentFrame(), 2);
    player.press({2, 2, 1, 2, 1, 1, 2, 2, 1});
    player.take(22);
    player.go("zoom29");
    player.dial({1, 4, 9, 8, 1, 8, 10, 9});
    player.take(23);
    player.use("zoom30", {21, 22, 23});
    player.take(24);
    player.take("zoom31", {25});
    gatherCrystalBalls(player);
    player.use("zoom36", crystalBalls);
    player.restart();
    // A restart on an unsolved board comes back to the board itself, not to zoom36.
    ASSERT_EQ(player.scene(), "zoom62");
    slide(player, 33, {left, up});
    slide(player, 4, {left, down, down, down, down, down});
    slide(player, 15, {up, up});
    slide(player, 1, {right, right, down, right, down});
    slide(player, 24, {down});
    slide(player, 18, {right, right, right, right, right, right});
    slide(player, 26, {up, left, up, up, up});
    slide(player, 30, {left, up, left, left, left, left, left});
    ASSERT_EQ(player.scene(), "zoom36");
    player.take(30);
    player.use("zoom37", {24, 25, 30});
    player.take(31);

    for (int step = 1; step <= 37; ++step) {
        const Items locks{2, 3, 7, 9, 16, 19, 20, 22, 25, 28, 29};
        // The scenes in locks are the ones this run opened with dial() or press(), and they end at
        // 2; the others end at 1. Step 1 gives 1 + 0 = 1 and step 2 gives 1 + 1 = 2. A number
        // listed twice in locks would wrongly expect 3.
        EXPECT_EQ(player.stored("puzzle" + std::to_string(step)), 1 + std::ranges::count(locks, step)) << step;
    }
    player.use("zoom38", {31});
    player.wait(2000ms);
    EXPECT_EQ(player.scene(), "cong");
}

TEST(Game6, ABoardLeftUnsolvedCanBeEnteredAgain) {
    struct Case {
        std::string host, clip, board;
        Items balls;
        ItemId reward;
    };
    Player player(6);
    gatherGlazedBalls(player);
    gatherCrystalBalls(player);
    for (const auto& [host, clip, board, balls, reward] :
         {Case{"zoom14", "puzz14", "zoom61", glazedBalls, 13}, Case{"zoom36", "puzz36", "zoom62", crystalBalls, 30}}) {
        SCOPED_TRACE(board);
        player.go(host);
        // The way into the board appears only once the balls are placed. It must then survive
        // leaving and a restart, and disappear when the board is skipped.
        EXPECT_FALSE(player.sees(clip + "/" + board));
        player.use(host, balls);
        player.tap("downbtn");
        player.restart();
        player.tap(clip + "/" + host);
        ASSERT_EQ(player.scene(), host);
        player.tap(clip + "/" + board);
        ASSERT_EQ(player.scene(), board);

        player.skip();
        EXPECT_FALSE(player.sees(clip + "/" + board));
        player.go("main3");
        // The reward is still waiting after the skip, so the host stays reachable from main3. Once
        // the reward is taken, the host disappears as well.
        EXPECT_TRUE(player.sees(clip + "/" + host));
        player.take(host, {reward});
        player.go("main3");
        EXPECT_FALSE(player.sees(clip + "/" + host));
    }
}

TEST(Game6, ACurlingStoneStopsAtEdgesHolesAndOtherStones) {
    constexpr int empty = 7;
    Player player(6);
    gatherCrystalBalls(player);
    player.use("zoom36", crystalBalls);

    // Neither direction can move this stone, so piece 6 is still on cell 4.
    slide(player, 4, {up, right});
    EXPECT_EQ(pieceOn(player, 4), 6);
    // An empty cell does not take the selection.
    slide(player, 22, {down, down});
    // Cell 22 is empty, so both downs went to the stone from cell 4. The first took it to cell 9;
    // the second left it there, above piece 2 on cell 15.
    EXPECT_EQ(pieceOn(player, 4), empty);
    EXPECT_EQ(pieceOn(player, 9), 6);
    EXPECT_EQ(pieceOn(player, 15), 2);
    EXPECT_TRUE(player.glows("puzz62/i9"));
    EXPECT_FALSE(player.glows("puzz62/i4"));

    player.tap("reset_btn");
    // The reset also drops the selection, so this direction has no stone to move and the opening
    // position stays as it was.
    player.tap("puzz62/s", {left});
    EXPECT_EQ(pieceOn(player, 4), 6);
    EXPECT_EQ(pieceOn(player, 9), empty);
    EXPECT_FALSE(player.glows("puzz62/i9"));
}

} // namespace
} // namespace latchkey::test
