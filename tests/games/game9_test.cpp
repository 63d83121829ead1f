/*
 * Plays game 9 to its end, then tests its two boards: tokens that walk between linked cells at
 * zoom61, and stones that are swapped by dragging at zoom62. enterTokenBoard and enterStoneBoard
 * work on a new Player as well as late in the full run. On the stone board the clips keep their
 * places and a swap exchanges their frames, so the checks compare frame numbers. dropStone returns
 * while a swap is still running, which lets the last tests interfere with it.
 */
#include "tests/support/player.h"

#include <gtest/gtest.h>

namespace latchkey::test {
namespace {

// Presses each button in turn so many times.
std::vector<int> runs(const std::vector<int>& counts) {
    std::vector<int> presses;
    for (int button = 1; const int count : counts) {
        // The run {2, 5} gives 1, 1, 2, 2, 2, 2, 2. A count of 0 adds nothing but still moves on
        // to the next button, so {2, 0, 1} gives 1, 1, 3.
        presses.insert(presses.end(), count, button++);
    }
    return presses;
}

// Here open() acts on the scene just entered, while in unfold() it acts on the item being
// examined.
void openAndTake(Player& player, std::string_view scene, ItemId item) {
    player.go(scene);
    player.open();
    player.take(item);
}

void unfold(Player& player, ItemId item) {
    player.examine(item);
    player.open();
}

void enterTokenBoard(Player& player) {
    player.go("main3");
    player.tap("zoom32");
    // gtest's ASSERT macros return from the enclosing function, so this helper has to return void,
    // and a failure ends the helper but not the test that called it.
    ASSERT_EQ(player.scene(), "zoom61");
}

void enterStoneBoard(Player& player) {
    player.take("zoom39", {36});
    player.take("zoom40", {37});
    player.take("zoom41", {38});
    player.take("zoom42", {39});
    player.use("zoom43", {39, 36, 38, 37});
    ASSERT_EQ(player.scene(), "zoom62");
}

std::string stone(int number) {
    return "puzz62/n" + std::to_string(number);
}

// Read from the clip at the moment of the call. A test that needs a stone's resting place during a
// swap should store it beforehand, as the last test does.
Point placeOf(const Player& player, int number) {
    return player.clip(stone(number)).bounds().centre();
}

// Drags a stone and lets it go, without waiting for the swap.
void dropStone(Player& player, int number, Point place) {
    player.pointerDown(placeOf(player, number));
    player.pointerMove(place);
    player.pointerUp(place);
}

void expectStonesAsDealt(const Player& player) {
    EXPECT_FALSE(player.sees("dragobj"));
    for (int number = 1; number <= 12; ++number) {
        EXPECT_TRUE(player.sees(stone(number))) << number;
        // The stones start in reverse: stone 1 shows frame 12 and stone 12 shows frame 1. The
        // board is solved when each stone shows its own number.
        EXPECT_EQ(player.clip(stone(number)).currentFrame(), 13 - number);
    }
}

TEST(Game9, IsPlayedFromTheMenuToItsEnding) {
    Player player(9);

    // The ghosts
    player.take("zoom49", {47});
    player.take("zoom2", {2});
    player.examine(2);
    // Item 2 has been examined but item 1 has not, and one of them is not enough. Item 1 is
    // fetched and examined before zoom3 is dialled.
    EXPECT_EQ(player.stored("puzzle55"), 0);
    player.use("zoom1", {47});
    player.take(1);
    player.examine(1);
    player.go("zoom3");
    player.dial({6, 5, 3, 4});
    player.take(3);
    openAndTake(player, "zoom4", 4);
    openAndTake(player, "zoom5", 5);
    EXPECT_EQ(player.held(), (Items{3, 4, 5}));
    // Two of the three items are placed before the restart and the last one after it, so zoom6
    // must remember the first two.
    player.use("zoom6", {5, 3});
    player.restart();
    player.use("zoom6", {4});
    player.take(6);

    // The candies
    player.use("zoom7", {6});
    player.take(7);
    player.take("zoom8", {8});
    player.take("zoom9", {9});
    player.take("zoom10", {10});
    unfold(player, 10);
    player.go("zoom11");
    player.press({2, 1, 2, 1, 2, 1, 2, 1, 2, 1});
    player.examine(7);
    // Item 7 alone leaves puzzle57 at 0; item 11 is examined as well before zoom12 is dialled.
    EXPECT_EQ(player.stored("puzzle57"), 0);
    player.take("zoom11", {11});
    player.examine(11);
    player.go("zoom12");
    player.dial({2, 5, 4, 3});
    player.take(12);

    // The owls and the swords
    player.take("zoom13", {13});
    unfold(player, 13);
    player.go("zoom14");
    player.press(runs({3, 5, 7}));
    player.take(14);
    player.take("zoom15", {15});
    player.take("zoom16", {16});
    player.use("zoom17", {12, 14, 15, 16});
    player.take(17);
    unfold(player, 17);
    player.go("zoom18");
    player.dial({2, 6, 3, 4, 5});
    // The lock was opened before this restart and item 18 is taken after it, so the game must
    // store the opened state and not just the inventory.
    player.restart();
    player.take("zoom18", {18});
    player.take("zoom19", {19});
    player.use("zoom20", {19});
    player.go("zoom21");
    player.dial({7, 5, 4, 8});
    player.take(20);
    player.use("zoom22", {18, 20});
    player.take(21);

    // The cupcakes
    openAndTake(player, "zoom23", 22);
    player.take("zoom24", {23});
    openAndTake(player, "zoom25", 24);
    player.take("zoom26", {25});
    player.go("zoom27");
    player.go("zoom28");
    player.press(runs({2, 5, 8, 4}));
    player.take(26);
    player.use("zoom29", {26});
    player.take(27);
    player.use("zoom30", {27});
    player.go("zoom31");
    player.dial({7, 10});
    player.take(28);
    player.examine(28);
    player.use(25);
    player.take(46);
    enterTokenBoard(player);
    // Each list is one token's walk: the first number selects the token and the rest are the empty
    // cells it steps through. {4, 3} moves a token off cell 4, and {9, 4, 5, 6} then passes
    // through that gap. The order of the lists therefore matters as much as their contents.
    const std::vector<std::vector<int>> journeys{{4, 3}, {9, 4, 5, 6},   {8, 9, 4, 5}, {10, 9, 4, 1}, {3, 4},
                                                 {2, 3}, {11, 10, 9, 8}, {4, 9},       {3, 4},        {9, 10},
                                                 {4, 9}, {10, 11},       {5, 4, 3, 2}, {8, 7}};
    for (const auto& cells : journeys) {
        player.tap("puzz61/i", cells);
    }
    ASSERT_EQ(player.scene(), "zoom32");
    player.take(29);
    player.examine(46);
    player.go("zoom33");
    player.press({13, 10, 9, 5, 6, 1, 2, 3, 7, 4, 8, 12, 11, 14, 15, 16});
    player.take(30);
    EXPECT_EQ(player.held(), (Items{21, 22, 23, 24, 30}));
    player.use("zoom34", {21, 22, 23, 24, 30});
    player.take(31);

    // The stars, the symbols and the eyes
    unfold(player, 31);
    player.go("zoom35");
    player.dial({9, 7, 5, 3, 2});
    player.take(32);
    player.take("zoom36", {33});
    player.take("zoom37", {34});
    player.use("zoom38", {32, 33, 34});
    player.take(35);
    player.examine(35);
    player.restart();
    enterStoneBoard(player);
    // A new Player taken straight to this board gets no hint button, so its presence here comes
    // from progress made earlier in the run.
    EXPECT_TRUE(player.sees("hint_btn"));
    for (int number = 1; number <= 6; ++number) {
        // Swapping stone n with stone 13 - n reverses the deal: 1 with 12, 2 with 11, and so on up
        // to 6 with 7. Six swaps put all twelve right.
        player.drag(stone(number), stone(13 - number));
    }
    ASSERT_EQ(player.scene(), "zoom43");
    player.take(40);
    player.take("zoom44", {41});
    player.take("zoom45", {42});
    player.take("zoom46", {43});
    player.use("zoom47", {40, 41, 42, 43});
    player.take(44);
    player.use("zoom48", {44});
    player.take(45);
    EXPECT_EQ(player.held(), (Items{45}));
    EXPECT_EQ(player.stored("puzzle52"), 1);
    EXPECT_EQ(player.stored("puzzle53"), 1);

    player.use("zoom50", {45});
    player.wait(2s);
    EXPECT_EQ(player.scene(), "cong");
}

TEST(Game9, ATokenStepsOnlyIntoALinkedEmptyCellAndStaysSelected) {
    Player player(9);
    enterTokenBoard(player);
    const auto tokenOn = [&](int cell) { return player.clip("puzz61").child("i", cell).currentFrame(); };
    constexpr int empty = 7;

    // Cell 5 is empty, so that tap selects nothing. The token on 9 is selected next, and the one
    // on 4 then takes the selection over.
    player.tap("puzz61/i", {5, 9, 4});
    EXPECT_FALSE(player.sees("puzz61/i9/mc"));
    EXPECT_TRUE(player.sees("puzz61/i4/mc"));

    // Cell 6 is empty but not linked to 4, so the token stays and its marker goes out. It remains
    // the selected token all the same, as the next taps show by walking it from 4 through 5 to 6.
    player.tap("puzz61/i6");
    EXPECT_EQ(tokenOn(6), empty);
    EXPECT_FALSE(player.sees("puzz61/i4/mc"));

    player.tap("puzz61/i", {5, 6});
    EXPECT_EQ((std::vector{tokenOn(4), tokenOn(5), tokenOn(6)}), (std::vector{empty, empty, 5}));
}

TEST(Game9, AStoneDroppedOnItselfOrBesideTheBoardOrLeftInMidSwapChangesNothing) {
    Player player(9);
    enterStoneBoard(player);
    dropStone(player, 3, placeOf(player, 3));
    player.settle();
    // This point lies beside the board, so no stone is there to swap with.
    dropStone(player, 3, {20, 300});
    player.settle();
    expectStonesAsDealt(player);

    // Leaving in mid-swap: the board's release handler goes with it.
    dropStone(player, 1, placeOf(player, 12));
    player.touch("downbtn");
    player.settle();
    player.tap("zoom43");
    expectStonesAsDealt(player);
}

TEST(Game9, ASecondReleaseDuringASwapLeavesTheStonesInTheirPlaces) {
    Player player(9);
    enterStoneBoard(player);
    EXPECT_FALSE(player.sees("hint_btn"));
    // Stored before the drop, because stone 12 may be on the move when the second press is aimed
    // at this point.
    const Point home = placeOf(player, 12);

    dropStone(player, 1, home);
    player.wait(50ms);
    // This press and release arrive while the swap is running. Exactly one swap must result: a
    // second one would put frames 12 and 1 back on stones 1 and 12.
    player.pointerDown(home);
    player.pointerUp(home);
    player.settle();

    EXPECT_EQ(placeOf(player, 12), home);
    EXPECT_EQ(player.clip(stone(1)).currentFrame(), 1);
    EXPECT_EQ(player.clip(stone(12)).currentFrame(), 12);
}

} // namespace
} // namespace latchkey::test
