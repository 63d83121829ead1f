/*
 * Plays game 8 to its end, then tests the ladder in main3 and the trellis board at zoom61 in
 * detail. The fetch and reach helpers cover the opening stages so that the later tests can start
 * close to what they check. fetchScrewdriver depends on item 39 from fetchKnife, whereas
 * reachTrellis works on a new Player. The long test also checks the inventory at several points,
 * since some tools must outlast their first use.
 */
#include "tests/support/player.h"

#include <gtest/gtest.h>

namespace latchkey::test {
namespace {

void fetchKnife(Player& player) {
    player.take("zoom1", {1});
    player.examine(1);
    player.open();
    player.go("zoom2");
    player.dial({12, 5, 3, 7});
    player.take("zoom2", {39, 2});
}

// Item 39 is used at zoom4 and again at zoom3, so the first use must not consume it. After the
// second it is gone, which leaves items 2 and 5.
void fetchScrewdriver(Player& player) {
    player.use("zoom4", {39});
    player.take(4);
    player.use("zoom3", {39});
    player.take(3);
    player.examine(3);
    player.go("zoom5");
    player.press({9, 13, 10, 15, 11, 8, 7, 4, 3, 2, 1, 6});
    player.take(5);
}

// Ends on the trellis, with its scroll still unread.
void reachTrellis(Player& player) {
    player.take("zoom7", {34});
    player.examine(34);
    player.go("zoom8");
    player.press({1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4});
    player.take(7);
    player.use("zoom9", {7});
    player.go("zoom10");
    player.dial({4, 5, 2, 3, 1});
    player.take(8);
    player.use("zoom11", {8});
    player.take("zoom11", {9, 10});
    player.use("zoom12", {10});
    player.take("zoom12", {11, 40});
    player.take("zoom13", {12});
    player.take("zoom14", {13});
    player.take("zoom15", {14});
    player.use("zoom16", {13, 11, 14, 12});
}

void readTrellisPlan(Player& player) {
    player.examine(40);
    player.open();
    player.tap("closeBtn");
}

TEST(Game8, IsPlayedFromTheMenuToItsEnding) {
    Player player(8);
    fetchKnife(player);
    fetchScrewdriver(player);
    EXPECT_EQ(player.held(), (Items{2, 5}));
    player.use("zoom6", {5});
    player.take(6);
    player.restart();

    reachTrellis(player);
    ASSERT_EQ(player.scene(), "zoom61");
    // reachTrellis collects item 40 without opening it, and the board ignores taps until it has
    // been read, so this must come before the solution.
    readTrellisPlan(player);
    player.tap("puzz61/i", {1, 4, 4, 5, 2, 4, 4, 7, 7, 9, 6, 7, 7, 8, 5, 7, 7, 10, 5, 6, 4, 7, 1, 2});
    ASSERT_EQ(player.scene(), "zoom16");
    EXPECT_EQ(player.stored("puzzle46"), 1);
    player.take(15);
    player.use("zoom17", {15});
    player.take(16);
    player.use("zoom20", {16});
    player.go("zoom21");
    player.dial({10, 7, 5, 9, 3});
    player.take("zoom21", {19, 20});
    player.examine(9);
    player.go("zoom22");
    player.dial({5, 4, 5, 3});
    player.take(21);
    EXPECT_EQ(player.held(), (Items{5, 20, 21}));
    player.restart();

    player.examine(21);
    player.open();
    player.take(35);
    player.take("zoom23", {22});
    player.examine(22);
    // Item 35 was found inside item 21 and is used on item 22, which has to be the one being
    // examined, to free item 36.
    player.use(35);
    player.take(36);
    player.go("zoom24");
    player.examine(36);
    player.open();
    player.go("zoom24");
    player.press({1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4});
    player.take("zoom24", {23, 24});
    player.use("zoom25", {23});
    player.take(25);
    player.take("zoom26", {26});
    player.use("zoom27", {26, 20, 25});
    player.take(27);
    player.examine(27);
    player.open();
    player.go("zoom28");
    player.dial({1, 3, 5, 8});
    player.take(28);
    player.take("zoom30", {30});
    player.take("zoom31", {31});
    player.take("zoom32", {32});
    player.use("zoom33", {28, 30, 31, 32});
    ASSERT_EQ(player.scene(), "zoom62");
    player.tap("puzz62/n", {1, 1, 1, 2, 5, 1, 5, 1, 3, 1, 7, 6, 1, 4, 1});
    ASSERT_EQ(player.scene(), "zoom33");
    EXPECT_EQ(player.stored("puzzle47"), 1);
    player.take(33);
    player.restart();

    player.take("zoom18", {17});
    player.go("main3");
    // The ladder is placed on a clip of the main scene, so the player has to be in main3 first.
    // Only then does zoom19 become reachable inside zm19_mc.
    player.use(17, "zm19_mc");
    player.tap("zm19_mc/zoom19");
    player.use(5);
    player.take(18);
    player.use("zoom29", {18});
    player.take(29);
    player.examine(24);
    player.open();
    player.take(37);
    player.go("main2");
    player.examine(29);
    player.use(33);
    // Item 33 is refused until 37 has been applied to item 29; the same use succeeds two lines
    // further on.
    EXPECT_EQ(player.stored("i33_hit"), 0) << "the halves do not hold without glue";
    player.use(37);
    player.use(33);
    player.take(38);
    EXPECT_EQ(player.stored("puzzle38"), 2);
    player.go("zoom34");
    // Every other item has been used up by now, the screwdriver included.
    EXPECT_EQ(player.held(), (Items{38}));
    player.use(38);
    player.wait(5000ms);
    EXPECT_EQ(player.scene(), "cong");
}

TEST(Game8, TheLoftIsReachedByTheLadderUntilTheBladeIsTaken) {
    Player player(8);
    fetchKnife(player);
    fetchScrewdriver(player);
    player.take("zoom18", {17});
    player.go("main3");
    EXPECT_FALSE(player.sees("zm19_mc/zoom19"));

    player.use(17, "zm19_mc");
    EXPECT_EQ(player.clip("zm19_mc").currentFrame(), 10);
    player.tap("zm19_mc/zoom19");
    player.use(5);
    EXPECT_EQ(player.stored("i5_hit1"), 1);
    // The full run spends item 5 at zoom6 before the loft. Here zoom6 has not been visited, so the
    // screwdriver must stay in the inventory after its use in the loft.
    EXPECT_EQ(player.held(), (Items{2, 5})) << "the screwdriver has another use";

    player.go("main3");
    // The blade can now be seen from main3, and the ladder stays because it is the only way up.
    // Taking item 18 removes the whole clip.
    EXPECT_TRUE(player.sees("zm19_mc/obj18"));
    player.tap("zm19_mc/zoom19");
    player.take(18);
    player.go("main3");
    EXPECT_FALSE(player.sees("zm19_mc"));
}

TEST(Game8, TheTrellisWaitsForItsPlanAndAResetClearsTheGlow) {
    Player player(8);
    reachTrellis(player);
    // The plan is unread, so i1 stays on frame 10 and there is no reset button yet.
    player.tap("puzz61/i", {1, 2});
    EXPECT_EQ(player.clip("puzz61/i1").currentFrame(), 10);
    EXPECT_FALSE(player.sees("reset_btn"));

    readTrellisPlan(player);
    // The attempt from 1 to 3 changes nothing, while 1 to 2 takes i1 from frame 10 to 9. The last
    // tap leaves 7 selected, which gives the reset a glow to clear.
    player.tap("puzz61/i", {1, 3, 1, 2, 7});
    EXPECT_EQ(player.clip("puzz61/i1").currentFrame(), 9);
    EXPECT_EQ(player.clip("puzz61/i3").currentFrame(), 3) << "no cane joins tiles 1 and 3";
    EXPECT_TRUE(player.glows("puzz61/i7"));

    player.tap("reset_btn");
    EXPECT_EQ(player.clip("puzz61/i1").currentFrame(), 10);
    EXPECT_FALSE(player.glows("puzz61/i7"));
}

} // namespace
} // namespace latchkey::test
