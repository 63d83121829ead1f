/*
 * Plays each kind of mechanism in the small game: lock, props, tap sequence, staged target, puzzle
 * entries and boards, and the exit. The tests walk between the room and its close-ups and check
 * both what is shown and what is stored. Most rely on the same link between scenes: visiting zoom3
 * sets door1, which serves as clue or gate for others. Touching, unlike tapping, doesn't wait for
 * the game to settle, so the later tests use it to act in the middle of a movement.
 */
#include "tests/engine/fixture_game.h"

namespace latchkey::test {
namespace {

using namespace testing;
using Scenes = FixtureGame;

TEST_F(Scenes, ALockNeedsItsCodeAndItsClueAndOffersItsRewardsUntilTheyAreTaken) {
    start();
    player->go("zoom2");
    player->press({1, 1, 1});
    EXPECT_EQ(player->clip("zm2_mc/q1").currentFrame(), 1) << "a dial never rests on its last frame";
    // The right code comes before the clue has been seen, so the lock must stay shut. Visiting
    // zoom3 then provides the clue.
    player->dial({3, 2});
    player->go("zoom3");
    EXPECT_FALSE(player->sees("after2"));
    player->go("zoom2");
    // One dial off: the answer is 3, 2.
    player->dial({3, 3});
    EXPECT_EQ(player->stored("puzzle2"), 0);
    player->dial({3, 2});
    // Takes only one of the two rewards, so the lock stays open and on offer in the room.
    player->take(3);
    player->go("zoom3");
    player->go("zoom2");
    EXPECT_EQ(player->clip("zm2_mc/q1").currentFrame(), 3) << "an open lock shows its code";
    EXPECT_EQ(player->clip("zm2_mc/q2").currentFrame(), 2) << "an open lock shows its code";

    player->go("zoom3");
    EXPECT_TRUE(player->sees("after2")) << "its neighbour sees it open";
    player->go("main1");
    EXPECT_TRUE(player->sees("zoom2") && !player->sees("zm2_mc/obj3"));
    player->take(2);
    // Taking item 2 raises puzzle2 to 2. Together with puzzle3 that meets the condition for
    // closing, and the room then drops zoom2.
    EXPECT_EQ(player->stored("puzzle2"), 2);
    player->go("zoom3");
    player->go("main1");
    EXPECT_FALSE(player->sees("zoom2"));
}

TEST_F(Scenes, InARoomATapActsOnTheCopyThatWasTapped) {
    start();
    player->tap("zm4_mc");
    EXPECT_EQ(player->stored("puzzle4"), 1);
    EXPECT_EQ(player->stored("puzzle5"), 0);
    player->tap("zm5_mc");
    player->take(4);
    // Taking item 4 from its prop must leave the reward of the neighbouring one in place.
    EXPECT_TRUE(player->sees("zm5_mc/obj5"));

    player->tap("main9");
    EXPECT_EQ(player->scene(), "main1") << "there is no such room";
    // In the room, a press on a dial opens the close-up instead of turning the dial.
    const Point dial = player->clip("zm2_mc/q1").bounds().centre();
    player->pointerDown(dial);
    player->pointerUp(dial);
    EXPECT_EQ(player->scene(), "zoom2");
}

TEST_F(Scenes, ATapSequenceWaitsForItsGateAndAWrongPressStartsOver) {
    start({book});
    player->go("zoom6");
    // The right sequence, but its gate door1 is not yet set, so it has no effect.
    player->press({1, 1, 2});
    EXPECT_EQ(player->stored("door2"), 0);
    player->go("zoom3");
    player->go("zoom6");
    player->press({1, 1});
    EXPECT_EQ(player->clip("loadMc1").currentFrame(), 4);
    // After 1, 1 the sequence wants 2, so the next 1 is wrong and clears it. The following 1 is a
    // right first press, and the 2 after it is wrong again, which ends on frame 1. If the wrong
    // press had counted as a first one, these three would have solved it.
    player->press({1, 1, 2});
    EXPECT_EQ(player->clip("loadMc1").currentFrame(), 1) << "the wrong press is not a first press";
    player->press({1, 1, 2});
    EXPECT_EQ(player->stored("door2"), 1);
    EXPECT_THAT(player->held(), IsEmpty());
}

TEST_F(Scenes, AStagedTargetTakesItsItemsInOrderAndOnlyInItsCloseUp) {
    start({10, 11});
    // The same item that the close-up accepts is refused by the copy in the room.
    player->use(10, "zm10_mc");
    // Item 11 is out of turn and stays held; item 10 fits and moves the target to its second stop,
    // frame 4.
    player->use("zoom10", {11, 10});
    player->restart();
    EXPECT_THAT(player->held(), ElementsAre(11));
    EXPECT_EQ(player->clip("zm10_mc").currentFrame(), 4);
    player->use(11);
    EXPECT_EQ(player->stored("door5"), 1);
}

TEST_F(Scenes, AnEntryClipLeadsToItsPuzzleUntilThatIsSolvedAndThenGivesTheReward) {
    start({8, 9});
    // The two items may come in either order. Each shows its own part, so with item 9 placed i2 is
    // visible and i1 is not, also after a restart.
    player->use("zoom8", {9});
    player->restart();
    EXPECT_TRUE(player->sees("zm8_mc/i2") && !player->sees("zm8_mc/i1"));
    player->use(8);
    EXPECT_EQ(player->scene(), "zoom61");
    // Leaving the puzzle unsolved keeps its entry open, and going back to zoom8 leads straight to
    // the board again.
    player->go("main1");
    EXPECT_EQ(player->clip("zm8_mc").currentFrame(), 3);
    player->go("zoom8");
    player->tap("puzz61/n1");
    EXPECT_EQ(player->scene(), "zoom8");
    player->take(6);
}

TEST_F(Scenes, ThePuzzleFrameWaitsForItsGateAndThenHintsResetsAndSkips) {
    game.settings.skipBanner = true;
    start({14});
    // With door1 unset the entry doesn't lead on to the puzzle, so none of the frame's buttons are
    // there.
    player->go("zoom9");
    EXPECT_FALSE(player->sees("hint_btn") || player->sees("reset_btn") || player->sees("skip_btn"));
    player->go("zoom3");
    player->go("zoom9");
    // The hint button is a switch: one tap shows frame 2, the next frame 1.
    for (const int frame : {2, 1}) {
        player->tap("hint_btn");
        EXPECT_EQ(player->clip("hint_btn").currentFrame(), frame);
    }
    const Point home = player->clip("puzz62/n2").position();
    // Touched, not tapped, to catch the lock during the one-second slide. After it has settled,
    // the reset must bring the board back to its first layout.
    player->touch("puzz62/n2");
    EXPECT_FALSE(player->at(player->clip("downbtn")));
    player->settle();
    player->tap("reset_btn");
    EXPECT_EQ(player->clip("puzz62/n2").position(), home);

    player->tap("skip_btn");
    player->tap("mcSkip/btn2");
    // Emptied here so that the banner and the link can only come from the skip that follows.
    player->log();
    player->skip();
    EXPECT_THAT(player->log(), ElementsAre("banner", "link https://games.example.com/"));
    EXPECT_EQ(player->scene(), "zoom9");
    // A skip counts as a solution and uses up item 14, as the puzzle's own list says.
    EXPECT_THAT(player->held(), IsEmpty());
}

TEST_F(Scenes, ADelayedWinIsStoredButPullsNobodyOutOfAnExamineView) {
    start({14, book}, {{"door1", 1}, {"labelname", std::string("zoom62")}});
    // The win takes 300 ms, and the examine view is opened within that time. The result must be
    // stored and item 14 removed, while the view stays up until it is closed.
    player->touch("puzz62/n1");
    player->examine(book);
    EXPECT_EQ(player->stored("puzzle62"), 1);
    player->tap("closeBtn");
    EXPECT_THAT(player->held(), ElementsAre(book));
    EXPECT_TRUE(player->slotOf(book).visible());
    player->go("zoom9");
    EXPECT_EQ(player->stored("door4"), 1);
}

TEST_F(Scenes, ABoardsLockAndTweensEndWithIt) {
    start({}, {{"door1", 1}, {"labelname", std::string("zoom62")}});
    player->touch("puzz62/n2");
    // Moves the clip directly, since the lock would refuse a press. The board goes away before its
    // tween can finish and release the lock, so both must end with it.
    player->clip().gotoAndStop("main1");
    EXPECT_FALSE(player->app().stage().busy());
    EXPECT_TRUE(player->at(player->clip("zoom1")));
}

TEST_F(Scenes, NothingOfAPlayOutlivesItsEndingWhichComesOnce) {
    game.settings.exitDoorKind = ExitDoorKind::onePass;
    game.settings.ending = Ending::banner;
    // The saved i12_hit means that the key has been used, so the test needs no item to get out.
    start({}, {{"i12_hit", 1}, {"labelname", std::string("zoom1")}});
    player->log();
    player->touch("downbtn");
    player->wait(500ms);
    // These presses fall into the way to the ending. None may start it a second time, bring the
    // player back, or write to the emptied store.
    for (const char* step : {"zoom11", "downbtn", "zoom1", "obj1"}) {
        player->touch(step);
    }
    player->wait(3s);
    EXPECT_EQ(player->scene(), "cong");
    EXPECT_EQ(bannerRequests(), 1);
    EXPECT_EQ(store().toJson(), "{}");
    EXPECT_FALSE(player->app().musicVolume());
}

} // namespace
} // namespace latchkey::test
