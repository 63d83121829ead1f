/*
 * Tests how items enter, move within and leave the slots, and what a save brings back. Each test
 * starts the small game from a chosen save, acts through the player as a finger would, and
 * compares the held items, the slot clips and the stored values. Reading the log also empties it,
 * so some tests read it once just before the step they care about.
 */
#include "platform/node.h"
#include "tests/engine/fixture_game.h"

#include <numeric>

namespace latchkey::test {
namespace {

using namespace testing;
using Inventory = FixtureGame;

TEST_F(Inventory, AnItemIsSavedWhenItLandsAndAStartFromTheMenuResumes) {
    start();
    player->go("zoom1");
    player->touch("obj1");
    player->wait(700ms);
    EXPECT_FALSE(player->at(player->clip("downbtn"))) << "input is locked during the flight";
    // The restart cuts the flight short, and the item was not yet saved, so it is not held.
    player->restart();
    EXPECT_THAT(player->held(), IsEmpty());

    player->take(1);
    const int seconds = player->stored("timeCount");
    player->restart();
    EXPECT_EQ(player->scene(), "zoom1");
    EXPECT_GT(player->stored("timeCount"), seconds);
    EXPECT_THAT(player->held(), ElementsAre(1));
    EXPECT_FALSE(player->sees("obj1"));
    player->go("main1");
    EXPECT_FALSE(player->sees("obj1") || player->sees("zoom1"));
}

TEST_F(Inventory, AllSlotsCanBeReachedAndAFullOneRefusesAPickUp) {
    // The 34 items have the ids 2 to 35, which fills every slot and leaves item 1 to be refused.
    Items items(34);
    std::iota(items.begin(), items.end(), 2);
    start(items);
    // The last, a middle and the first item, each of which must be reachable by scrolling.
    for (const ItemId item : {35, 20, 2}) {
        EXPECT_TRUE(player->at(player->slotOf(item))) << item;
    }
    player->go("zoom1");
    player->tap("obj1");
    EXPECT_TRUE(player->sees("obj1"));
    // Using item 10 frees one slot, and the new item then goes in at the end.
    player->use("zoom10", {10});
    player->take("zoom1", {1});
    EXPECT_EQ(player->held().back(), 1);
}

TEST_F(Inventory, AnUnusableSaveValueStartsAfresh) {
    const std::string text = "one";
    // Only slots 1 and 6 survive: slot 2 has text where the item's number belongs, slot 3 is no
    // array, 99 is no item of this game, and slot 5 repeats item 3. The survivors close up, so
    // item 6 moves to i2. A start inside an examine view falls back to the room, and the text
    // under puzzle1 doesn't count as a pick-up.
    start({3, 4, 5, 99, 3, 6}, {{"inven2", Store::Array{true, true, text, text}},
                                {"inven3", 5},
                                {"labelname", std::string("iner1")},
                                {"puzzle1", text},
                                {"timeCount", true}});
    EXPECT_EQ(player->scene(), "main1");
    EXPECT_THAT(player->held(), ElementsAre(3, 6));
    EXPECT_EQ(player->clip("mcContent/mcContainer/i2").currentFrame(), 6);
    EXPECT_TRUE(player->sees("obj1"));
}

TEST_F(Inventory, ASlotGoesHomeAfterADropButStaysWhereThePointerLeftTheStage) {
    start({1});
    const Clip slot = player->slotOf(1);
    const Point home = slot.position();
    player->pointerDown(slot.bounds().centre());
    player->pointerMove({300, 300});
    EXPECT_EQ(player->clip(hud + std::string("txtObject")).node()->text, "Box");
    // Leaving the stage ends the drag, so the release at another point must not move the slot. The
    // next tap on it sends it home.
    player->app().stage().pointerLeave();
    player->pointerUp({500, 400});
    EXPECT_EQ(slot.bounds().centre(), (Point{300, 300}));
    player->tap("mcContent/mcContainer/i1");
    EXPECT_EQ(slot.position(), home);
}

TEST_F(Inventory, AnExaminedItemIsHiddenAndComesBackWhereverItsSlotHasMoved) {
    // The saved i7_hit leaves one use for the knife, which goes after that. The book then moves
    // from the second slot to the first, and it is the book that must stay hidden, not the slot it
    // came from.
    start({knife, book, 14}, {{"i7_hit", 1}, {"puzzle14", 1}});
    player->go("zoom3");
    player->examine(book);
    player->tap("mcContent/mcContainer/i3");
    EXPECT_EQ(player->scene(), "iner1") << "no view opens from another";
    player->use(knife);
    EXPECT_THAT(player->held(), ElementsAre(book, 14));
    EXPECT_FALSE(player->slotOf(book).visible());

    player->log();
    player->tap("closeBtn");
    EXPECT_THAT(player->log(), ElementsAre("sound arrowsnd"));
    EXPECT_EQ(player->scene(), "zoom3");
    EXPECT_TRUE(player->slotOf(book).visible());
    // Item 14 has two pieces, each shown by its own variable, and only puzzle14 is set.
    player->examine(14);
    EXPECT_TRUE(player->sees("i1") && !player->sees("i2"));
}

TEST_F(Inventory, ATwiceUsedItemKeepsItsSlotOnceAndIsNeverRevived) {
    start({1, knife, book});
    // The knife is kept until both i7_hit and i7_hit1 are set, and this use sets only the first.
    player->use("zoom7", {knife});
    EXPECT_THAT(player->held(), ElementsAre(1, knife, book));
    EXPECT_TRUE(player->slotOf(knife).visible());

    // With one use stored but no knife in the save, entering its scene must not hand it back.
    start({1}, {{"i7_hit", 1}});
    player->go("zoom7");
    EXPECT_THAT(player->held(), ElementsAre(1));
}

TEST_F(Inventory, TheUsedUpListRunsAtTheStartOnClosingAViewAndBySettingOnTheDownArrow) {
    start({book, 1}, {{"door2", 1}, {"labelname", std::string("zoom3")}});
    EXPECT_THAT(player->held(), ElementsAre(1));

    // Nothing is due at the start now. zoom3 sets door1, so item 1 becomes due on the way back,
    // and it goes there only if the setting says so.
    game.usedUp = {{.when = {{"door1"}}, .items = {1}}};
    for (const bool onDownArrow : {true, false}) {
        game.settings.usedUpOnDownArrow = onDownArrow;
        start({book, 1});
        player->go("zoom3");
        player->go("main1");
        EXPECT_EQ(player->held().size(), onDownArrow ? 1 : 2);
    }
    // The last round had the setting off, so item 1 is still held and closing the view is what
    // removes it.
    player->examine(book);
    player->tap("closeBtn");
    EXPECT_THAT(player->held(), ElementsAre(book));
}

} // namespace
} // namespace latchkey::test
