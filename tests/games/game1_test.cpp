/*
 * Plays game 1 from the start to the cong scene and, in a second test, looks closely at the wheel
 * in zoom61. Both tests share reachTheWheel, which collects and places what the wheel needs and
 * ends with the wheel open. The Player carries the state from step to step, so items held and
 * scenes visited decide whether a later step works. Some steps are first tried too early and
 * repeated once their condition is met.
 */
#include "tests/support/player.h"

#include <gmock/gmock.h>

namespace latchkey::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Up to the wheel of seasons, which the sixth token opens.
void reachTheWheel(Player& player) {
    player.take("zoom1", {1});
    player.use("zoom2", {1});
    player.go("zoom3");
    player.dial({5, 4, 2});
    player.take(2);
    // A map walks its keys in text order, not as written: zoom14 to zoom23 come before zoom4, so
    // item 9 is taken first and item 6 last. A pick-up added here must not count on the written
    // order.
    for (const auto& [scene, item] : std::map<std::string, ItemId>{{"zoom4", 3},
                                                                   {"zoom5", 4},
                                                                   {"zoom6", 5},
                                                                   {"zoom7", 6},
                                                                   {"zoom14", 9},
                                                                   {"zoom15", 10},
                                                                   {"zoom16", 11},
                                                                   {"zoom17", 12},
                                                                   {"zoom18", 13},
                                                                   {"zoom20", 15},
                                                                   {"zoom21", 16},
                                                                   {"zoom22", 17},
                                                                   {"zoom23", 18}}) {
        player.take(scene, {item});
    }
    player.use("zoom8", {6, 3});
    // Two of the four items are in place by now, and frame 29 shows that the half-filled state
    // outlives a restart.
    player.restart();
    EXPECT_EQ(player.clip("zm8_mc").currentFrame(), 29);
    player.use("zoom8", {5, 4});
    player.go("zoom9");
    player.dial({5, 3, 6, 5});
    player.take(7);

    // zoom12 is left out here, so 6, 4, 5 is refused at first. The same code works after a visit
    // there.
    for (const char* totem : {"zoom10", "zoom11", "zoom13"}) {
        player.go(totem);
    }
    player.dial({6, 4, 5});
    EXPECT_EQ(player.stored("puzzle8"), 0) << "the third totem has not been seen";
    player.go("zoom12");
    player.go("zoom13");
    player.dial({6, 4, 5});
    player.take(8);

    player.use("zoom19", {13, 2, 9, 10, 11, 12});
    player.take(14);
    // Item 18 is used here but not spent: it is still held next to 27 near the end.
    player.use("zoom24", {18, 7, 8, 14, 15, 16, 17});
    ASSERT_EQ(player.scene(), "zoom61");
}

TEST(Game1, IsPlayedToItsEnding) {
    Player player(1);
    reachTheWheel(player);
    player.restart();
    // Taps count in pairs, each swapping two pieces of one ring. In ring n these are 1 with 3, 2
    // with 3 and 3 with 4.
    player.tap("puzz61/n", {1, 3, 2, 3, 3, 4});
    player.tap("puzz61/q", {1, 4, 2, 3});
    player.tap("puzz61/r", {1, 2, 2, 4, 3, 4});
    ASSERT_EQ(player.scene(), "zoom24");
    player.take(19);

    player.go("zoom29");
    EXPECT_FALSE(player.sees("skip_btn"));
    player.tap("puzz62/i1");
    EXPECT_FALSE(player.glows("puzz62/i1")) << "the wall waits for all four scraps";

    player.take("zoom25", {20});
    player.take("zoom28", {22});
    player.go("zoom26");
    player.go("zoom27");
    player.dial({4, 2, 5, 3});
    player.take(21);
    player.examine(21);
    player.go("zoom29");
    player.tap("puzz62/i", {4, 5});
    EXPECT_EQ(player.clip("puzz62/i4").currentFrame(), 4) << "tiles 4 and 5 are no neighbours";
    // Twelve swaps of neighbouring tiles. The refused pair before them must leave no tile chosen,
    // or 13 would pair with that one instead of with 14.
    player.tap("puzz62/i", {13, 14, 11, 12, 14, 15, 15, 16, 10, 11, 9, 10, 6, 7, 7, 8, 6, 7, 1, 2, 2, 3, 1, 2});
    ASSERT_EQ(player.scene(), "zoom29");
    player.take(23);

    player.go("zoom30");
    player.go("zoom31");
    player.dial({5, 1, 1, 5});
    player.take(24);
    player.use("zoom32", {24, 23});
    player.take(25);
    player.take("zoom33", {26});
    player.examine(26);
    player.go("zoom34");
    player.dial({3, 8});
    player.take(27);
    EXPECT_THAT(player.held(), ElementsAre(18, 27));

    player.use("zoom35", {27});
    EXPECT_EQ(player.scene(), "cong");
    EXPECT_THAT(player.held(), IsEmpty());
}

TEST(Game1, TheWheelSwapsWithinOneRingAndIgnoresTapsMeanwhile) {
    Player player(1);
    reachTheWheel(player);
    const double first = player.clip("puzz61/n1").rotation();
    const double second = player.clip("puzz61/n2").rotation();

    player.tap("puzz61/n1");
    // A piece of another ring drops the choice instead of swapping, so neither piece may glow.
    player.tap("puzz61/q1");
    EXPECT_FALSE(player.glows("puzz61/n1") || player.glows("puzz61/q1"));

    player.tap("puzz61/n1");
    player.touch("puzz61/n2");
    player.wait(100ms);
    // This touch and the tap after it fall into the running swap and must not choose a piece.
    player.touch("puzz61/n3");
    player.tap("puzz61/r1");
    EXPECT_EQ(player.clip("puzz61/n1").rotation(), second);
    for (const char* piece : {"puzz61/n1", "puzz61/n2", "puzz61/n3", "puzz61/r1"}) {
        EXPECT_FALSE(player.glows(piece)) << piece;
    }

    player.tap("puzz61/n1");
    player.touch("puzz61/n3");
    // n1 already carries the rotation of n2 from the earlier swap. Getting the first value back
    // therefore means that a reset restores the dealt wheel, not just the state before the swap
    // under way.
    player.tap("reset_btn");
    EXPECT_EQ(player.clip("puzz61/n1").rotation(), first);
    EXPECT_EQ(player.scene(), "zoom61");
}

} // namespace
} // namespace latchkey::test
