/*
 * Plays game 5 through to the "cong" scene by sending a scripted solution to a Player, then checks
 * the zoom61 board separately. The helpers run in order on one Player, which holds the scene, the
 * inventory and the stored progress. winFourBells and winTheStars leave seven items behind, and
 * the test body spends them. reachTheRailway depends on neither helper, so the second test can
 * call it on a new Player.
 */
#include "tests/support/player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace latchkey::test {
namespace {

bool holds(const Player& player, ItemId item) {
    return std::ranges::count(player.held(), item) > 0;
}

// open() takes no item, so it relies on examine() having just brought this one up.
void read(Player& player, ItemId item) {
    player.examine(item);
    player.open();
    player.tap("closeBtn");
}

void tapOpen(Player& player, std::string_view scene, const std::vector<int>& buttons, ItemId reward) {
    player.go(scene);
    player.press(buttons);
    player.take(reward);
}

void exchange(Player& player, std::string_view scene, const Items& items, ItemId reward) {
    player.use(scene, items);
    player.take(reward);
}

void winFourBells(Player& player) {
    player.unlock("zoom1", {6, 4, 9, 13, 11, 10}, {1});
    read(player, 1);
    player.unlock("zoom2", {3, 1, 4, 6, 5}, {2});
    player.go("zoom3");
    player.unlock("zoom4", {2, 5, 3, 6, 4}, {3});
    player.go("zoom5");
    player.unlock("zoom6", {2, 1, 5, 4, 3}, {4});
    read(player, 4);
    // Everything below runs on restored progress. Items 2 and 3 were taken before this restart and
    // are still expected in the inventory after winTheStars.
    player.restart();
    player.unlock("zoom7", {4, 3, 5, 1, 2}, {5});
    exchange(player, "zoom8", {5}, 6);
    read(player, 6);
    tapOpen(player, "zoom9", {3, 4, 7, 8, 11, 12, 7}, 7);
    player.use("zoom10", {7});
    player.unlock("zoom11", {14, 7, 1, 11}, {8});
    player.take("zoom35", {31});
}

void winTheStars(Player& player) {
    player.take("zoom12", {9});
    exchange(player, "zoom13", {9}, 10);
    player.restart();
    player.examine(10);
    // Item 9 serves twice: it was handed in at zoom13 for item 10, and is now used on item 10
    // itself to free item 30. It must therefore survive its first use.
    player.use(9);
    player.take(30);
    player.take("zoom14", {11});
    exchange(player, "zoom15", {11}, 12);
    read(player, 12);
    tapOpen(player, "zoom16", {1, 2, 2, 1, 2, 1, 2, 2, 1, 2}, 13);
    player.examine(13);
    EXPECT_EQ(player.stored("puzzle51"), 0) << "one half of the picture is not enough";
    player.go("zoom17");
    player.unlock("zoom18", {13, 10, 8, 5, 3}, {14});
    player.examine(14);
    tapOpen(player, "zoom19", {5, 5, 5, 5, 5, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 4, 4}, 15);
    exchange(player, "zoom20", {15}, 16);
    player.take("zoom21", {17});
}

void reachTheRailway(Player& player) {
    player.take("zoom23", {19});
    player.take("zoom24", {20});
    player.use("zoom25", {20, 19});
}

TEST(Game5, IsPlayedFromTheMenuToItsEnding) {
    Player player(5);
    winFourBells(player);
    winTheStars(player);
    EXPECT_EQ(player.held(), (Items{2, 3, 8, 31, 30, 16, 17}));
    exchange(player, "zoom22", {30, 16, 17}, 18);
    read(player, 18);

    reachTheRailway(player);
    // Item 18 has been read by now, so the stations show at once. TheRailwayWaitsForItsScroll
    // arrives without it and expects the opposite.
    EXPECT_FALSE(player.sees("puzz61/waiting"));
    EXPECT_TRUE(player.sees("puzz61/stations"));
    player.tap("puzz61/i", {5, 3, 2, 4, 6, 7, 8, 5, 2, 4, 6, 7, 8, 5, 3, 2, 1, 4, 6, 7, 9, 2, 1, 4, 2, 9});
    ASSERT_EQ(player.scene(), "zoom25");
    EXPECT_FALSE(holds(player, 18));
    player.take(21);
    read(player, 21);
    player.unlock("zoom26", {5, 5, 2, 2}, {22});

    // The five items zoom27 needs are split around a restart, so the game has to remember that 31
    // and 2 were already placed.
    player.use("zoom27", {31, 2});
    player.restart();
    exchange(player, "zoom27", {3, 8, 22}, 23);
    player.take("zoom28", {24});
    player.examine(24);
    tapOpen(player, "zoom29", {1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 2}, 25);
    exchange(player, "zoom30", {23, 25}, 26);
    player.take("zoom31", {27});
    player.take("zoom32", {28});
    player.use("zoom33", {26, 27, 28});

    player.tap("puzz62/i1");
    ASSERT_TRUE(player.glows("puzz62/i1"));
    // The reset drops the selection on i1, so the solution below starts from a board with nothing
    // chosen.
    player.tap("reset_btn");
    EXPECT_FALSE(player.glows("puzz62/i1")) << "a reset clears the selection's glow";
    player.tap("puzz62/i", {1, 2, 3, 4, 4, 5, 5, 6, 7, 9, 4, 9, 1, 9, 5, 9, 3, 9, 8, 9});
    ASSERT_EQ(player.scene(), "zoom33");
    player.take(29);
    EXPECT_EQ(player.held(), Items{29});
    player.use("zoom34", {29});
    EXPECT_EQ(player.scene(), "cong");
    EXPECT_TRUE(player.sees("anMc"));
}

TEST(Game5, TheRailwayWaitsForItsScroll) {
    Player player(5);
    reachTheRailway(player);
    ASSERT_EQ(player.scene(), "zoom61");
    EXPECT_TRUE(player.sees("puzz61/waiting"));
    EXPECT_FALSE(player.sees("puzz61/stations"));
    EXPECT_FALSE(player.sees("skip_btn"));
    // With the scroll unread a tap must do nothing: i5 stays on frame 1. Leaving by downbtn still
    // works, so the player is not stuck here.
    player.tap("puzz61/i5");
    EXPECT_EQ(player.clip("puzz61/i5").currentFrame(), 1);
    player.tap("downbtn");
    EXPECT_EQ(player.scene(), "main3");
}

} // namespace
} // namespace latchkey::test
