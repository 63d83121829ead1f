/*
 * Plays game 2 from the start to the cong scene and, in a second test, checks how the pieces on
 * the board in zoom61 move. Both tests get there through reachKitchenHatch, which runs gatherCoins
 * and siftSpice in that order and then fills zoom18. On the way the list of held items is compared
 * exactly, order included, to pin down when a tool that serves more than once finally disappears.
 * Later clues and tools are also tried before they can work.
 */
#include "tests/support/player.h"

#include <gtest/gtest.h>

namespace latchkey::test {
namespace {

// These number the arrows of puzz61/R, so down taps R3.
constexpr int up = 1;
constexpr int right = 2;
constexpr int down = 3;
constexpr int left = 4;

// Leaves the item open; the callers go on with a take, another scene or closeBtn.
void openAndRead(Player& player, ItemId item) {
    player.examine(item);
    player.open();
}

void gatherCoins(Player& player) {
    player.go("zoom1");
    player.unlock("zoom2", {2, 5, 4, 1, 3}, {1});
    player.go("zoom3");
    player.unlock("zoom4", {5, 3, 4, 5}, {2, 3});
    player.take("zoom9", {7});

    player.use("zoom8", {2});
    player.take(6);
    player.restart();
    EXPECT_EQ(player.held(), (Items{1, 2, 3, 7, 6})) << "the knife keeps its slot after its first use";
    // The second use, on item 6, spends the knife, so 2 and 6 are both missing from the list once
    // the play is back in main4.
    player.examine(6);
    player.use(2);
    player.take(32);
    player.go("main4");
    EXPECT_EQ(player.held(), (Items{1, 3, 7, 32}));
}

void siftSpice(Player& player) {
    player.use("zoom10", {32, 1, 7, 3});
    player.take(8);
    player.take("zoom11", {9});
    openAndRead(player, 9);
    player.unlock("zoom12", {4, 3, 2, 5}, {10});
    player.examine(8);
    player.use(10);
    player.take(33);

    player.go("zoom5");
    player.unlock("zoom6", {14, 8, 7, 5}, {4});
    openAndRead(player, 4);
    player.go("zoom7");
    player.press({3, 2, 6, 5, 8, 4, 1});
    player.take(5);

    player.examine(5);
    player.use(33);
    player.take(34);
    // The list is read only after leaving the examined item. Item 5 still contains 35 at this
    // point and goes once that is taken as well.
    player.go("main2");
    EXPECT_EQ(player.held(), (Items{5, 34})) << "the sieve stays while the pin is in it";
    player.examine(5);
    player.take(35);
    player.go("main2");
    EXPECT_EQ(player.held(), (Items{34, 35}));
}

// The order is fixed: siftSpice uses up the 32, 1, 7 and 3 that gatherCoins leaves. Of its own
// results, 34 is used at once in zoom13 and 35 waits for zoom19.
void reachKitchenHatch(Player& player) {
    gatherCoins(player);
    siftSpice(player);
    player.use("zoom13", {34});
    player.take(11);
    player.take("zoom14", {12});
    player.examine(12);
    player.use(11);
    player.unlock("zoom15", {5, 2, 4, 3}, {13});
    player.take("zoom16", {14});
    player.take("zoom17", {15});
    player.use("zoom18", {15, 13, 14});
}

// The cells of the fish, the hen and the pear.
std::vector<int> slidePieces(const Player& player) {
    // Starts with three zeros, so a piece that is not found reports cell 0, which is no cell of
    // the board.
    std::vector<int> cells(3);
    for (int cell = 1; cell <= 23; ++cell) {
        // Frames 1 to 3 are the pieces and give the index plus one: the hen on frame 2 lands in
        // cells[1]. Higher frames are passed over.
        if (const int frame = player.clip("puzz61").child("n", cell).currentFrame(); frame <= 3) {
            cells[frame - 1] = cell;
        }
    }
    return cells;
}

TEST(Game2, IsPlayedFromTheMenuToItsEnding) {
    Player player(2);
    reachKitchenHatch(player);
    ASSERT_EQ(player.scene(), "zoom61");
    // One press moves all the pieces that have room, so each press depends on those before it.
    player.tap("puzz61/R", {down,  down, down, up,   up, left, up, right, down,  down, left,
                            right, down, left, left, up, up,   up, right, right, right});
    ASSERT_EQ(player.scene(), "zoom18");
    player.take(16);
    player.restart();
    player.take("zoom18", {37});

    player.take("zoom20", {18});
    player.examine(18);
    EXPECT_FALSE(player.sees("i2"));
    EXPECT_EQ(player.stored("puzzle49"), 0);
    player.use("zoom19", {35});
    player.take(17);
    player.examine(16);
    player.unlock("zoom21", {1, 3, 11, 9, 2, 1, 13}, {19});
    player.use("zoom22", {19});
    player.take(20);
    player.take("zoom24", {21});
    openAndRead(player, 21);
    player.use("zoom25", {37});

    // Three 1s, five 2s, eight 3s and six 4s. The list is pressed twice, without effect at first
    // and with success once item 20 has been used in zoom23.
    const std::vector<int> weather{1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4};
    player.go("zoom26");
    player.press(weather);
    EXPECT_EQ(player.stored("puzzle22"), 0) << "the mirror is still dusty";
    player.use("zoom23", {20});
    player.go("zoom26");
    player.press(weather);
    player.take("zoom26", {22, 38});

    player.take("zoom27", {23});
    player.take("zoom28", {24});
    player.take("zoom29", {25});
    player.restart();
    player.use("zoom30", {22, 23, 24, 25});
    ASSERT_EQ(player.scene(), "zoom62");
    // A tap that counted here would also upset the solution below, which starts from the untouched
    // wheels.
    player.tap("puzz62/n5");
    EXPECT_EQ(player.clip("puzz62/i4").currentFrame(), 3) << "the wheels wait for the clockmaker's drawing";
    openAndRead(player, 38);
    player.tap("closeBtn");
    player.tap("puzz62/n", {3, 5, 2, 2, 2, 3, 5, 2, 2, 2, 3, 6, 1, 3, 5, 1, 3, 5, 2, 2, 2, 3, 5, 2, 2, 2, 3, 5, 1, 3, 5});
    ASSERT_EQ(player.scene(), "zoom30");
    player.take(26);
    openAndRead(player, 26);
    player.take(36);
    player.use("zoom31", {36});
    player.take(27);
    openAndRead(player, 27);
    player.unlock("zoom32", {3, 2, 5, 7, 1}, {28});

    player.go("zoom33");
    player.go("zoom34");
    player.press({2, 1, 2, 2, 2, 1, 1, 1, 2, 2, 1});
    player.take(29);
    player.take("zoom35", {30});
    player.use("zoom36", {28, 29, 30});
    player.take(31);
    EXPECT_EQ(player.held(), Items{31});
    player.use("zoom37", {31});
    player.wait(1000ms);
    EXPECT_EQ(player.scene(), "cong");
    EXPECT_TRUE(player.sees("anMc"));
}

TEST(Game2, SlidingPiecesStopAtEdgesAndBehindEachOther) {
    Player player(2);
    reachKitchenHatch(player);
    // Pairs the presses with the expected cells of the three pieces. One step right puts them in
    // 4, 3, 2 and one step down in 9, 8, 7. Three steps down bring the first two to 20 and 19
    // while the third stops in 13, and a left after that moves none of them.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases{
        {{up, left}, {3, 2, 1}},
        {{right}, {4, 3, 2}},
        {{down}, {9, 8, 7}},
        {{down, down, down}, {20, 19, 13}},
        {{down, down, down, left}, {20, 19, 13}},
    };
    for (const auto& [presses, cells] : cases) {
        // Without the reset each case would start where the one before it ended.
        player.tap("reset_btn");
        player.tap("puzz61/R", presses);
        EXPECT_EQ(slidePieces(player), cells) << ::testing::PrintToString(presses);
    }
}

} // namespace
} // namespace latchkey::test
