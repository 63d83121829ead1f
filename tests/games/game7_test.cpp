/*
 * Plays game 7 to its end, then examines the card board at zoom61 for matching, leaving early and
 * banner requests. reachPairs brings a new Player straight to that board, and turnPairs solves a
 * range of its 17 pairs. Card timing matters throughout: two unlike cards stay up for about a
 * second, and the tests wait on either side of that moment.
 */
#include "tests/support/player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace latchkey::test {
namespace {

// Takes what lies in a close-up: each pair is its number and the item.
void gather(Player& player, const std::vector<std::pair<int, ItemId>>& finds) {
    for (const auto& [closeUp, item] : finds) {
        player.take("zoom" + std::to_string(closeUp), {item});
    }
}

void open(Player& player, ItemId item) {
    player.examine(item);
    player.open();
}

// Collects items 30 to 34 and places all five at zoom42, which leaves the player on the card
// board. Nothing from the rest of the game is needed first.
void reachPairs(Player& player) {
    player.go("zoom36");
    player.unlock("zoom37", {7, 9, 5, 8}, {30});
    gather(player, {{38, 31}, {39, 32}, {40, 33}, {41, 34}});
    player.use("zoom42", {34, 30, 32, 31, 33});
}

void turnPairs(Player& player, int first, int last) {
    for (int picture = first; picture <= last; ++picture) {
        player.touch("puzz61/N" + std::to_string(picture));
        player.touch("puzz61/S" + std::to_string(picture));
        // Unlike cards are still up after 900 ms and down after 1100 ms, so this wait ends after
        // any turn has been settled and the next pair starts cleanly.
        player.wait(1100ms);
    }
}

TEST(Game7, IsPlayedFromTheMenuToItsEnding) {
    Player player(7);

    // Four bones buy the hammer.
    player.go("zoom1");
    player.unlock("zoom2", {7, 3, 7, 7}, {1});
    gather(player, {{3, 2}, {5, 4}, {7, 6}, {14, 13}, {8, 7}, {9, 8}, {10, 9}, {11, 10}});
    player.use("zoom4", {2});
    player.take(3);
    open(player, 4);
    player.unlock("zoom6", {10, 5, 4, 8, 3}, {5});
    player.use("zoom12", {10, 6, 8});
    player.restart();
    player.use("zoom12", {7, 9});
    player.take(11);
    player.use("zoom13", {1, 3, 5, 11});
    player.take(12);
    EXPECT_EQ(player.held(), (Items{13, 12}));

    // The four elements open the font.
    player.use("zoom18", {12});
    player.take(17);
    player.go("zoom31");
    player.go("zoom32");
    player.press({1, 2, 2, 1, 2, 1, 2});
    player.take(26);
    gather(player, {{33, 27}, {34, 28}});
    player.use("zoom35", {28, 17, 27, 26});
    ASSERT_EQ(player.scene(), "zoom62");
    player.tap("puzz62/i", {9, 14, 8, 9,  14, 13, 9, 14, 14, 15, 4,  14, 5,  4,  14, 9, 4,  14, 9,
                            8, 14, 9, 10, 14, 14, 4, 4,  5,  11, 10, 10, 14, 14, 4,  3, 14, 14, 10});
    // The solution is cut in two here so that the halfway state can be checked: l2 has already
    // changed while l4 has not.
    EXPECT_EQ(player.clip("puzz62/l2").currentFrame(), 2);
    EXPECT_EQ(player.clip("puzz62/l4").currentFrame(), 1);
    player.tap("puzz62/i", {2, 3, 3, 14, 10, 11, 14, 10, 15, 14, 14, 3, 13, 14, 3, 2, 14, 3});
    player.take(29);

    // The other ingredients.
    gather(player, {{19, 18}, {29, 24}, {25, 22}});
    open(player, 18);
    // Item 36 comes out of the opened item 18, not out of a scene, so item 18 must be open at this
    // point. Items 37 and 39 are reached the same way.
    player.take(36);
    player.go("zoom20");
    player.unlock("zoom21", {4, 2, 5}, {19});
    open(player, 19);
    player.unlock("zoom22", {13, 2, 5, 5}, {20});
    player.go("zoom23");
    player.unlock("zoom24", {5, 4, 2, 3}, {21});
    open(player, 21);
    player.take(37);
    open(player, 24);
    player.go("zoom30");
    // These are the right numbers, yet they must be refused because zoom28 has not been seen. The
    // same code works below after that visit.
    player.dial({6, 10, 4, 8, 5, 3, 7});
    EXPECT_EQ(player.stored("puzzle25"), 0) << "the scroll is only half of the clue";
    player.go("zoom28");
    player.unlock("zoom30", {6, 10, 4, 8, 5, 3, 7}, {25});
    open(player, 25);
    player.take(39);
    player.restart();

    // The recipe.
    player.use("zoom15", {13});
    player.take(14);
    player.use("zoom16", {14});
    player.take(15);
    open(player, 15);
    player.unlock("zoom17", {4, 5, 2, 3}, {16});
    player.use("zoom26", {22});
    player.unlock("zoom27", {5, 4, 2, 3}, {23});
    player.examine(23);
    player.use(16);
    player.take(38);

    // The bowl, and the mixing.
    reachPairs(player);
    turnPairs(player, 1, 17);
    player.settle();
    player.take(35);
    player.examine(35);
    player.use(36);
    EXPECT_EQ(player.stored("i36_hit"), 0) << "the poison comes first";
    // Item 36 was refused a moment ago and is accepted once 37 is in, so this order cannot be
    // swapped.
    player.use(37);
    player.use(36);
    player.use(29);
    player.restart();
    player.examine(35);
    // Three of the five ingredients went in before the restart. The frame shows that the bowl
    // remembers them, and 39 and 20 complete it.
    EXPECT_EQ(player.clip("in10_mc").currentFrame(), 70);
    player.use(39);
    player.use(20);
    player.take(40);

    // Item 38 has not been opened yet, so the door must neither open nor use up item 40.
    player.use("zoom43", {40});
    EXPECT_EQ(player.held(), (Items{38, 40})) << "the door waits until the recipe has been read";
    open(player, 38);
    player.use("zoom43", {40});
    player.wait(1000ms);
    EXPECT_EQ(player.scene(), "cong");
}

TEST(Game7, OnlyTwinCardsStayFaceUp) {
    Player player(7);
    reachPairs(player);
    const auto frames = [&] {
        return std::vector{player.clip("puzz61/N3").currentFrame(), player.clip("puzz61/S13").currentFrame(),
                           player.clip("puzz61/N13").currentFrame()};
    };

    // The second touch on N3 neither turns it back nor counts as a pair, and N13 is ignored
    // because two cards are already up. That gives frames 2, 2, 1, where 1 is face down, 2 face up
    // and 3 a found pair.
    for (const char* card : {"puzz61/N3", "puzz61/N3", "puzz61/S13", "puzz61/N13"}) {
        player.touch(card);
    }
    player.wait(900ms);
    EXPECT_EQ(frames(), (std::vector{2, 2, 1}));
    player.wait(200ms);
    EXPECT_EQ(frames(), (std::vector{1, 1, 1}));
    turnPairs(player, 13, 13);
    EXPECT_EQ(frames(), (std::vector{1, 3, 3}));

    // A reset forgets the pair that was found.
    player.tap("reset_btn");
    EXPECT_EQ(frames(), (std::vector{1, 1, 1}));
    // Pair 13 was found before the reset and is found again here. If the old find still counted, 1
    // + 16 would reach 17 and the board would be solved too early.
    turnPairs(player, 1, 16);
    EXPECT_EQ(player.stored("puzzle61"), 0);
}

TEST(Game7, TheLastPairCountsWhenThePlayerLeavesAtOnce) {
    Player player(7);
    reachPairs(player);
    turnPairs(player, 1, 16);
    player.touch("puzz61/N17");
    player.touch("puzz61/S17");
    // The player leaves before the match has been settled. The pair must still be credited, and
    // item 35 must be waiting at zoom42.
    player.touch("downbtn");
    player.wait(2000ms);
    EXPECT_EQ(player.scene(), "main2");
    EXPECT_EQ(player.stored("puzzle61"), 1);
    player.take("zoom42", {35});
}

TEST(Game7, ABoardAsksForABannerOnItsFirstEntryAndOnASkip) {
    Player player(7);
    // Reading the log also empties it, so each call counts the banners since the previous one. The
    // bare log() below discards whatever the start of the game produced.
    const auto banners = [&] { return std::ranges::count(player.log(), "banner"); };
    player.log();
    reachPairs(player);
    EXPECT_EQ(banners(), 1);
    EXPECT_EQ(player.stored("puzzle67"), 0);
    player.tap("downbtn");
    player.tap("zoom42");
    ASSERT_EQ(player.scene(), "zoom61");
    // Coming back to a board that was already entered asks for no banner, but skipping it asks for
    // one more.
    EXPECT_EQ(banners(), 0);
    player.skip();
    EXPECT_EQ(banners(), 1);
}

} // namespace
} // namespace latchkey::test
