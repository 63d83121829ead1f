/*
 * Plays game 4 from the start to the cong scene and checks three details apart: how long the
 * magnifier lasts, where a card can be tapped, and when the star in zoom61 lets tiles swap.
 * makeMagnifier and reachStar each work on a fresh Player, so the smaller tests call just the one
 * they need. Boards are compared through tiles, which turns the numbered clips into a list of
 * frames. Restarts in the middle of a step check that half-done work is kept.
 */
#include "tests/support/player.h"

#include <gtest/gtest.h>

namespace latchkey::test {
namespace {

// Leaves the item open, so a caller that needs the scene behind it taps closeBtn afterwards.
void read(Player& player, ItemId item) {
    player.examine(item);
    player.open();
}

// Using 2 on 1 yields 33, which is then the only item held in a fresh game.
void makeMagnifier(Player& player) {
    player.take("zoom1", {1});
    player.take("zoom2", {2});
    player.examine(1);
    player.use(2);
    player.take(33);
    player.tap("closeBtn");
}

// Ends on the star, with its paper held and still folded.
void reachStar(Player& player) {
    player.take("zoom9", {8});
    player.use("zoom10", {8});
    player.take(9);
    player.use("zoom11", {9});
    player.unlock("zoom12", {5, 3, 4, 2}, {10});
    player.examine(10);
    player.unlock("zoom13", {4, 12, 15, 14}, {11});
    player.go("main3");
    // A second visit to zoom13: only 11 was taken when it was unlocked, and 35 must still be
    // there.
    player.take("zoom13", {35});
    player.take("zoom14", {12});
    player.take("zoom15", {13});
    player.take("zoom16", {14});
    player.take("zoom17", {15});
    player.use("zoom18", {13, 11});
    // Two of the five items are placed before the restart and must still count when the other
    // three follow.
    player.restart();
    player.use("zoom18", {15, 12, 14});
}

// Clips are numbered from 1 and the list from 0, so the frame of i12 is the last of twelve
// entries.
std::vector<int> tiles(const Player& player, std::string_view board, int count) {
    std::vector<int> frames;
    for (int number = 1; number <= count; ++number) {
        frames.push_back(player.clip(board).child("i", number).currentFrame());
    }
    return frames;
}

TEST(Game4, IsPlayedFromTheMenuToItsEnding) {
    Player player(4);
    makeMagnifier(player);
    player.use("zoom3", {33});
    player.unlock("zoom4", {6, 10, 5, 7}, {4});
    player.go("main2");
    player.take("zoom4", {3});
    player.use("zoom5", {4});
    player.take(5);
    read(player, 5);
    player.unlock("zoom6", {3, 2, 5, 4}, {6});
    player.go("zoom7");
    player.unlock("zoom8", {3, 5, 7, 2}, {7});
    EXPECT_EQ(player.held(), (Items{3, 6, 7}));

    reachStar(player);
    ASSERT_EQ(player.scene(), "zoom61");
    read(player, 35);
    player.tap("closeBtn");
    // Thirty-six taps make eighteen swaps, beginning with 9 and 10, then 10 and 2. Dropping a
    // single tap would shift the pairing of those after it.
    player.tap("puzz61/i", {9,  10, 10, 2,  2,  1,  4, 3,  10, 4, 4, 5, 9, 8, 8, 7, 11, 10,
                            10, 9,  4,  10, 10, 11, 2, 12, 2,  4, 4, 6, 8, 4, 4, 2, 4,  8});
    ASSERT_EQ(player.scene(), "zoom18");
    player.take(16);
    player.take("zoom19", {17});
    EXPECT_EQ(player.held(), (Items{3, 6, 7, 16, 17}));
    player.use("zoom20", {17, 6, 16, 7});
    player.take(18);

    player.go("zoom21");
    player.unlock("zoom22", {2, 1, 4, 3}, {19});
    player.take("zoom23", {20});
    player.take("zoom24", {21});
    player.take("zoom25", {22});
    player.use("zoom26", {18, 19, 20, 21, 22});
    ASSERT_EQ(player.scene(), "zoom62");
    // This tap is already the first move of the solution, so the list below goes on from the
    // frames checked here.
    player.tap("puzz62/n1");
    EXPECT_EQ(tiles(player, "puzz62", 8), (std::vector{4, 8, 6, 5, 3, 7, 2, 1}));
    player.tap("puzz62/n", {1, 2, 2, 1, 1, 3, 3, 2, 2, 1, 1});
    ASSERT_EQ(player.scene(), "zoom26");
    player.restart();
    player.take("zoom26", {23});

    player.take("zoom36", {34});
    read(player, 34);
    player.go("zoom27");
    player.press({1, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4});
    player.take(24);
    player.take("zoom28", {25});
    player.take("zoom29", {26});
    player.use("zoom30", {23, 24, 25, 26});
    player.take(27);
    player.take("zoom31", {28});
    player.take("zoom32", {29});
    player.take("zoom33", {30});
    player.use("zoom34", {30, 29, 28, 27});
    player.take(31);
    player.use("zoom35", {31});
    player.take(32);
    player.restart();
    // Item 3 has been carried since zoom4 and is needed just once, on 32.
    EXPECT_EQ(player.held(), (Items{3, 32}));

    player.examine(32);
    player.use(3);
    player.wait(1000ms);
    EXPECT_EQ(player.scene(), "cong");
}

TEST(Game4, TheMagnifierServesAgainUntilItsLockIsOpen) {
    Player player(4);
    makeMagnifier(player);
    EXPECT_EQ(player.held(), Items{33});
    player.go("zoom4");
    player.dial({6, 10, 5, 7});
    EXPECT_EQ(player.stored("puzzle4"), 0) << "the seal has not been read";

    // Used twice in one call and once more after the restart, 33 must not be spent while the lock
    // in zoom4 is closed. Opening that lock removes it and also hides zoom3.
    player.use("zoom3", {33, 33});
    player.restart();
    player.use("zoom3", {33});
    EXPECT_EQ(player.held(), Items{33});

    player.go("zoom4");
    player.dial({6, 10, 5, 7});
    EXPECT_EQ(player.held(), Items{});
    player.go("main1");
    EXPECT_FALSE(player.sees("zoom3"));
}

TEST(Game4, TheLotusCardInTheCrateTakesATapOnItsStrawToo) {
    Player player(4);
    makeMagnifier(player);
    player.use("zoom3", {33});
    player.unlock("zoom4", {6, 10, 5, 7}, {4});
    player.use("zoom5", {4});
    // Where the straw hides the foot of the card.
    constexpr Point low{310, 390};
    // Presses at a fixed point because the place of the tap is what is tested here, and then
    // settles before the list is read.
    player.pointerDown(low);
    player.pointerUp(low);
    player.settle();
    EXPECT_EQ(player.held(), Items{5});
}

TEST(Game4, TheStarWaitsForItsPaperAndSwapsOnlyAlongItsLinks) {
    // The first entry belongs to i1, so the deal has frame 12 in i1 and frame 6 in i12.
    const std::vector<int> dealt{12, 5, 10, 3, 11, 4, 2, 8, 1, 7, 9, 6};
    Player player(4);
    reachStar(player);
    player.tap("puzz61/i", {1, 12});
    EXPECT_EQ(tiles(player, "puzz61", 12), dealt);
    EXPECT_FALSE(player.sees("skip_btn"));

    read(player, 35);
    player.tap("closeBtn");
    // Four pairs without a link, 1 and 3, 12 and 4, 2 and 8, 6 and 10, so the deal must stay as it
    // was.
    player.tap("puzz61/i", {1, 3, 12, 4, 2, 8, 6, 10});
    EXPECT_EQ(tiles(player, "puzz61", 12), dealt);
    // 1 and 12 are linked, so their frames 12 and 6 change places. The third tap begins a new
    // pair, which leaves 5 glowing.
    player.tap("puzz61/i", {1, 12, 5});
    EXPECT_EQ(tiles(player, "puzz61", 12), (std::vector{6, 5, 10, 3, 11, 4, 2, 8, 1, 7, 9, 12}));
    EXPECT_TRUE(player.glows("puzz61/i5"));

    // The reset has to undo the swap and also drop the tile still waiting for its partner.
    player.tap("reset_btn");
    EXPECT_EQ(tiles(player, "puzz61", 12), dealt);
    EXPECT_FALSE(player.glows("puzz61/i5"));
}

} // namespace
} // namespace latchkey::test
