/*
 * Plays game 10 through a Player that taps, takes and uses items and reads back scenes, clips and
 * stored values. A long helper carries a fresh Player to the board in zoom61, and both tests start
 * from it. One test solves that board and the bead dish in zoom62 and goes on to the cong scene,
 * while the other checks how a slide is stopped or cut short. The steps form a chain in which
 * items are taken before they are used, so moving one can break those after it.
 */
#include "tests/support/player.h"

#include <gtest/gtest.h>

namespace latchkey::test {
namespace {

// Counting starts at 1 because the value is the number of the arrow tapped: right is 2, the
// puzz61/n2 that the second test touches by name. The enum is unscoped, which lets slide pass it
// where an int is expected.
enum Direction { up = 1, right, down, left };

// The block has to be chosen first, since an arrow moves nothing while no block is chosen.
void slide(Player& player, int block, Direction direction) {
    player.tap("puzz61/i", {block});
    player.tap("puzz61/n", {direction});
}

// Works from the dealt layout, as a block runs until a wall or another block stops it. Block 4,
// for instance, goes right, down and right again, and block 11 has to move in between.
void solveSlidingBlocks(Player& player) {
    const std::vector<std::pair<int, Direction>> moves{
        {2, right}, {8, right}, {2, up}, {2, right}, {1, up},    {9, left},  {1, left}, {4, right}, {11, right}, {4, down},
        {4, right}, {5, right}, {1, up}, {3, left},  {6, right}, {7, right}, {8, down}, {3, down},  {3, left},   {3, up}};
    for (const auto& [block, direction] : moves) {
        slide(player, block, direction);
    }
}

void solveBeadDish(Player& player) {
    // Repeated numbers such as 24, 24 are separate taps and must stay.
    player.tap("puzz62/n", {4,  5,  9,  14, 19, 3,  24, 24, 23, 27, 20, 15, 9,  4,  14, 19, 22, 16, 11, 20, 21, 16,
                            25, 11, 10, 5,  21, 25, 16, 21, 8,  9,  13, 23, 14, 15, 10, 5,  17, 22, 26, 21, 7,  7,
                            12, 12, 7,  3,  18, 18, 16, 12, 18, 11, 11, 6,  2,  2,  11, 9,  13, 8,  13, 13});
}

void openAndTake(Player& player, ItemId container, ItemId content) {
    player.examine(container);
    player.open();
    player.take(content);
}

// The whole chain from the dustbin to the pouch, which holds the last symbol for the palette cupboard.
void reachSlidingBlocks(Player& player) {
    player.take("zoom1", {1});
    openAndTake(player, 1, 30);
    player.go("zoom2");
    player.examine(30);
    player.go("zoom2");
    player.press({4, 3, 2, 8, 7, 6, 1, 5, 9, 10, 11, 12, 15, 14, 13});
    player.take("zoom2", {3, 2});
    player.examine(2);
    player.open();
    player.unlock("zoom3", {9, 2, 4, 7, 3}, {4});
    player.go("zoom4");
    player.unlock("zoom5", {8, 3, 5, 7}, {5, 6});

    // From here on the play relies on saved state: item 3 was taken before the restart and is
    // examined right after it.
    player.restart();

    // Three brushes are not yet a clue.
    player.examine(3);
    EXPECT_TRUE(player.sees("i3"));
    EXPECT_FALSE(player.sees("i4"));
    EXPECT_EQ(player.stored("puzzle48"), 0);
    player.go("zoom6");
    player.unlock("zoom7", {7, 6, 5, 2, 3, 4}, {7, 8});
    player.examine(7);
    player.unlock("zoom8", {2, 5, 3, 4}, {9});
    // Items 3, 4, 5 and 7 are gone once zoom8 is open, while 8 stays until zoom27 needs it.
    EXPECT_EQ(player.held(), (Items{6, 8, 9}));

    player.examine(9);
    player.use(6);
    player.unlock("zoom9", {3, 1, 2}, {10});
    player.use("zoom10", {10});
    player.take(11);
    openAndTake(player, 11, 31);
    player.take("zoom34", {38});
    player.examine(38);
    player.use(31);
    player.go("zoom11");
    for (const auto& [bell, times] : {std::pair{1, 7U}, {2, 4U}, {3, 8U}, {4, 3U}, {5, 8U}}) {
        // Round brackets matter: they build as many copies of bell as times says, so the first
        // pair gives seven 1s. Braces would mean a list of two elements.
        player.press(std::vector<int>(times, bell));
    }
    player.restart();
    player.take("zoom11", {12});
    player.take("zoom13", {13});
    player.examine(13);
    player.use(12);
    player.unlock("zoom14", {6, 2, 3, 4, 5}, {14, 15});
    player.use("zoom15", {15});
    player.unlock("zoom16", {6, 4, 2, 8}, {16});
    openAndTake(player, 16, 34);

    player.take("zoom12", {33});
    player.take("zoom31", {35});
    player.take("zoom33", {37});
    player.take("zoom32", {36});
    player.use("zoom17", {37, 33, 35, 34, 36});
    // A failure here leaves only the helper, so the calling test still runs on.
    ASSERT_EQ(player.scene(), "zoom61");
}

TEST(Game10, IsPlayedFromTheMenuToTheEnding) {
    Player player(10);
    reachSlidingBlocks(player);
    solveSlidingBlocks(player);
    ASSERT_EQ(player.scene(), "zoom17");
    player.take("zoom17", {17, 18});
    EXPECT_EQ(player.held(), (Items{8, 14, 17, 18}));

    player.go("zoom18");
    player.unlock("zoom19", {2, 3, 4, 5}, {19, 20});
    player.examine(20);
    player.use(18);
    player.take(32);
    player.take("zoom20", {21});
    player.take("zoom21", {22});
    player.take("zoom22", {23});
    player.use("zoom23", {22, 19});
    // Four items go into zoom23, and the restart halfway checks that the first two are kept.
    player.restart();
    player.use("zoom23", {21, 23});
    ASSERT_EQ(player.scene(), "zoom62");
    solveBeadDish(player);
    ASSERT_EQ(player.scene(), "zoom23");
    player.take(24);
    player.use("zoom24", {24});
    player.unlock("zoom25", {2, 4, 6, 8, 10, 12}, {25});
    player.take("zoom26", {26});

    // Two paints draw nothing.
    player.examine(25);
    player.open();
    EXPECT_EQ(player.stored("puzzle50"), 0);
    player.use("zoom27", {8, 14, 17, 32});
    player.take(27);
    player.examine(26);
    player.open();
    player.unlock("zoom28", {4, 3, 5}, {28});
    player.examine(28);
    player.go("zoom29");
    player.press({1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2});
    player.take(29);
    EXPECT_EQ(player.held(), Items{29});

    player.use("zoom30", {29});
    player.wait(3s);
    EXPECT_EQ(player.scene(), "cong");
}

TEST(Game10, ASlideEndsAtABlockAtAResetAndWithTheBoard) {
    Player player(10);
    reachSlidingBlocks(player);
    const auto place = [&] { return player.clip("puzz61/i4").position(); };
    const Point home = place();
    // Catches the slide under way, as touch is followed by just 200 ms. The check that the block
    // has left home keeps the later comparisons with home from passing on a block that did not
    // move.
    const auto startSliding = [&] {
        player.tap("puzz61/i4");
        player.touch("puzz61/n2");
        player.wait(200ms);
        ASSERT_NE(place(), home);
    };

    player.tap("puzz61/n2");
    EXPECT_EQ(place(), home) << "no block is chosen";
    slide(player, 4, down);
    slide(player, 4, right);
    // The slide down adds 60 to y and the one to the right adds nothing, hence the offset of 0,
    // 60.
    EXPECT_EQ(place(), (home + Point{0, 60})) << "a wall stops it below, and a block at its right";
    player.tap("reset_btn");

    startSliding();
    EXPECT_FALSE(player.at(player.clip("puzz61/i5"))) << "the board is deaf during a slide";
    player.tap("reset_btn");
    EXPECT_EQ(place(), home);
    EXPECT_FALSE(player.glows("puzz61/i4"));

    startSliding();
    player.tap("downbtn");
    ASSERT_EQ(player.scene(), "main3");
    // Coming back must show the dealt layout again, since the solution that follows counts on it.
    player.tap("zoom17");
    EXPECT_EQ(place(), home);
    solveSlidingBlocks(player);
    EXPECT_EQ(player.stored("puzzle61"), 1);
}

} // namespace
} // namespace latchkey::test
