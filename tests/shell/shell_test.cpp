/*
 * Checks the app's shell without a screen: ads and pauses, banner, link buttons, the loading of
 * games and the way back to the menu. The tests on the Shell fixture call start() first, then tap
 * clips and move the virtual clock with wait(), and compare the log and the clips' frames with
 * what they expect. The last test goes through Player instead, because it needs steps inside a
 * game.
 */
#include "shell/data.h"
#include "tests/support/player.h"
#include "tools/pack/files.h"

#include <gmock/gmock.h>

namespace latchkey::test {
namespace {

using namespace testing;

// The clips and the app are empty until start() has run. Members are destroyed in reverse order,
// so the app is gone before the folder with its saves is deleted.
struct Shell : Test {
    void start(bool advertising = true, const std::filesystem::path& packages = packageFolder()) {
        app.emplace(Headless::Options{.saves = folder.path(), .packages = packages, .advertising = advertising});
        root = app->stage().root();
        menu = root.child("gameMc");
    }

    void tap(const Clip& clip) {
        const Point point = app->at(clip).value();
        app->stage().pointerDown(point);
        app->stage().pointerUp(point);
    }

    bool paused() const { return root.child("pauseMclip").currentFrame() == 2; }

    ScratchFolder folder;
    std::optional<Headless> app;
    Clip root;
    Clip menu;
};

TEST_F(Shell, KeepsTheAdvertisingSchedule) {
    start();
    std::vector<std::string> events;
    while (Data::timeCount <= 1201) {
        for (const Clip& card : root.child("adLayer").children()) {
            tap(card.child("adClose"));
        }
        if (paused()) {
            // Time spent paused must not count. If Data::timeCount ran on during these 50 s, the
            // entries collected below would bear later numbers than the schedule.
            app->wait(50s);
            tap(root.child("pauseMclip").child("back_btn"));
        }
        for (const std::string& entry : app->takeLog()) {
            events.push_back(std::to_string(Data::timeCount) + " " + entry);
        }
        app->wait(1s);
    }
    // Two rhythms interleave: preloads at 240, 480, 720 and 960, but none at 1200, and
    // interstitials at 6, 301, 601, 901 and 1201. From 301 on, an interstitial brings a preload in
    // the same second.
    EXPECT_THAT(events, ElementsAre("0 ad preload", "0 ad banner", "0 ad preload", "1 ad preload", "6 ad interstitial", //
                                    "240 ad preload", "301 ad interstitial", "301 ad preload",                          //
                                    "480 ad preload", "601 ad interstitial", "601 ad preload",                          //
                                    "720 ad preload", "901 ad interstitial", "901 ad preload",                          //
                                    "960 ad preload", "1201 ad interstitial", "1201 ad preload"));
}

TEST_F(Shell, TheBannerNamesTheNextGameWheneverItWouldNameTheOneOpened) {
    start();
    app->wait(100ms);
    const auto named = [this] { return root.child("adBannerLayer").children().back().currentFrame(); };
    std::vector<int> names{named()};
    for (int game = 1; game <= 10; ++game) {
        tap(menu.child("b", game));
        app->wait(100ms);
        names.push_back(named());
        tap(menu.child("home"));
    }
    // The first entry is the menu before any game. Game 1 leaves the banner at 2; game 2 would
    // then see itself named, so it moves on to 3, and so on until game 10 wraps round to 1.
    EXPECT_THAT(names, ElementsAre(2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1));
}

TEST_F(Shell, WithoutAnAdvertisingNetworkShowsNoneButKeepsItsPauses) {
    start(false);
    app->wait(303s);
    EXPECT_THAT(app->takeLog(), IsEmpty());
    EXPECT_TRUE(paused());
}

TEST_F(Shell, PausesAndFallsSilentInTheBackgroundButNotAtItsTicks) {
    start();
    tap(menu.child("b1"));
    app->wait(3s);
    EXPECT_TRUE(app->musicVolume() && app->keptAwake());
    app->stage().deactivate();
    EXPECT_FALSE(app->musicVolume() || app->keptAwake());
    app->stage().activate();
    EXPECT_TRUE(app->keptAwake() && paused());
    tap(root.child("pauseMclip").child("back_btn"));
    EXPECT_FALSE(paused());
}

TEST_F(Shell, EachLinkButtonOpensAPageOfItsOwn) {
    start(false);
    for (const Clip& button : menu.children()) {
        if (!button.className().empty()) {
            tap(button);
        }
    }
    const std::vector<std::string> log = app->takeLog();
    EXPECT_EQ(log.size(), 14);
    // The set drops duplicates, so two buttons that open the same page would make it smaller than
    // 14.
    EXPECT_EQ(std::set(log.begin(), log.end()).size(), 14);
}

TEST_F(Shell, HomeDropsALoadAndLeavesAPackageThatCannotBeLoaded) {
    const std::string whole = pack::readFile(packageFolder() / "Game1.latchkey").value();
    std::string flipped = whole;
    // One changed bit leaves the length as it was, so the damage shows in the content alone.
    flipped[whole.size() / 3] ^= 1;
    create_symlink(packageFolder() / "Shell.latchkey", folder.path() / "Shell.latchkey");
    pack::writeFile(folder.path() / "Game1.latchkey", whole);
    pack::writeFile(folder.path() / "Game2.latchkey", whole.substr(0, whole.size() / 2));
    pack::writeFile(folder.path() / "Game3.latchkey", flipped);
    start(false, folder.path());

    tap(menu.child("b1"));
    // No time passes between the two taps, so the load is dropped before the clock moves.
    tap(menu.child("home"));
    app->wait(1s);
    EXPECT_THAT(app->takeLog(), IsEmpty());

    // Game 2 is cut in half, game 3 has the flipped bit and game 4 has no file at all.
    for (const int game : {2, 3, 4}) {
        internal::CaptureStderr();
        tap(menu.child("b", game));
        app->wait(1s);
        EXPECT_THAT(internal::GetCapturedStderr(), MatchesRegex("latchkey: cannot load [^\n]*\n"));
        EXPECT_EQ(menu.child("home").currentFrame(), 1);
        tap(menu.child("home"));
        EXPECT_EQ(menu.currentLabel(), "start");
    }
}

TEST(Home, LeavesNothingRunningAndTheGameResumesWhereItWas) {
    Player player(1);
    player.take("zoom1", {1});
    player.go("zoom4");
    // touch() does not wait, so the way home interrupts the taking of item 3. Hence the inventory
    // below holds just item 1, and item 3 can still be taken.
    player.touch("obj3");
    player.home();
    EXPECT_FALSE(player.app().musicVolume() || player.app().stage().store());

    player.choose(2);
    EXPECT_THAT(player.held(), IsEmpty()) << "each game has a save of its own";
    player.home();
    player.choose(1);
    EXPECT_EQ(player.scene(), "zoom4");
    EXPECT_THAT(player.held(), ElementsAre(1));
    player.take(3);
}

} // namespace
} // namespace latchkey::test
