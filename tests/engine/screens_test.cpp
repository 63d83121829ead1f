/*
 * Tests the screens around the game: clock, pause, sound panel, links, endings, language choice,
 * title and instructions. Most tests press named clips and then compare the log of sounds, banners
 * and links, which is emptied each time it is read. Another part measures the controls: it asks
 * the stage what a press would reach at points all over the screen and works out each control's
 * area from the answers.
 */
#include "engine/ending.h"
#include "engine/play_screen.h"
#include "platform/node.h"
#include "tests/engine/fixture_game.h"

namespace latchkey::test {
namespace {

using namespace testing;

// The controls of the screen: where a press reaches each clip with a hand cursor, sampled every other pixel.
struct ControlArea {
    std::string name;
    Rect box;
    // Each sample stands for a square of 2 by 2 pixels, so four times this number is the area that
    // really takes presses.
    int samples = 0;
};

// Takes 400 by 240 samples of the 800 by 480 stage and groups them by the control that would get
// the press.
std::vector<ControlArea> controlsOn(const Stage& stage) {
    constexpr int step = 2;
    std::map<const Node*, ControlArea> areas;
    for (int y = 1; y < 480; y += step) {
        for (int x = 1; x < 800; x += step) {
            Clip control = stage.targetAt({double(x), double(y)});
            // The clip that is hit may be a mere part of a button, so this climbs to the nearest
            // one with a hand cursor. Reaching the top without one means that the point belongs to
            // no control.
            while (control && !control.node()->buttonMode) {
                control = control.parent();
            }
            if (!control) {
                continue;
            }
            // Keyed by node and not by name, so two controls with the same name keep separate
            // areas.
            ControlArea& area = areas[control.node().get()];
            area.name = control.name();
            // Samples lie at odd coordinates in the middle of their squares: the one at 1, 1
            // covers 0 to 2 both ways.
            area.box = area.box.united({x - 1.0, y - 1.0, step, step});
            ++area.samples;
        }
    }
    std::vector<ControlArea> controls;
    for (const auto& [node, area] : areas) {
        controls.push_back(area);
    }
    return controls;
}

// Each control takes presses in a rectangle of its own, at least 40 by 40, or as tall as the top bar that holds it.
void expectRoomyControls(const Stage& stage, std::string_view screen) {
    constexpr double finger = 40;
    constexpr double topBar = 32;
    const std::vector<ControlArea> controls = controlsOn(stage);
    EXPECT_FALSE(controls.empty()) << screen;
    for (const ControlArea& control : controls) {
        const Rect& box = control.box;
        // Only a control that ends within the top 32 pixels may be lower than a finger. It must
        // still be 40 wide.
        const bool inTopBar = box.bottom() <= topBar;
        EXPECT_GE(box.width, finger) << screen << ": " << control.name;
        EXPECT_GE(box.height, inTopBar ? topBar : finger) << screen << ": " << control.name;
        // A control of 40 by 40 has 400 samples, and 400 times 4 is its full 1600. If a neighbour
        // takes a corner, or the shape has a hole, the samples fall short of the surrounding box.
        EXPECT_EQ(control.samples * 4, int(box.width * box.height)) << screen << ": " << control.name << " is overlapped";
    }
}

struct Screens : FixtureGame {
    std::string inHud(const char* name) const { return hud + std::string(name); }

    // Needs the ending on the screen, and stops at the title in the chosen language.
    void playAgainIn(int language) {
        player->tap("congUI/fgameCong/playagnbtn");
        player->tap("mcLang/l", {5, language});
        player->tap("Titlecontinue");
    }
};

TEST(Clock, ReadsAsMinutesAndSecondsAndRatesThePlay) {
    EXPECT_EQ(clockText(59), "00:59");
    // Minutes are not folded into hours, so they may take three digits.
    EXPECT_EQ(clockText(6000), "100:00");
    // Fifteen minutes or less earn five stars, and each further minute begun costs one: 900 gives
    // 5, 901 to 960 give 4. The pairs test both sides of each limit.
    const std::map<int, int> stars{{900, 5}, {901, 4}, {960, 4}, {961, 3}, {1020, 3}, {1021, 2}, {1080, 2}, {1081, 1}};
    for (const auto& [seconds, expected] : stars) {
        EXPECT_EQ(starsFor(seconds), expected) << seconds;
    }
}

TEST_F(Screens, APauseStopsTheClockTheMusicAndTheBannerThatTheClockAsksFor) {
    game.settings.clockBanner = true;
    // Starts ten seconds short of the minute at which the clock asks for its banner.
    start({}, {{"timeCount", 590}});
    player->log();
    player->tap(inHud("pausebut"));
    // Taken after the pause, since the clock may have moved on a little from 590 before it.
    const int seconds = player->stored("timeCount");
    player->wait(60s);
    EXPECT_EQ(player->stored("timeCount"), seconds);
    EXPECT_FALSE(player->app().musicVolume() || player->at(player->clip("zoom1")));

    player->tap("pauseMc/MC");
    // Waits for just the seconds that were left. If the clock had run on during the pause, the
    // banner would stand in the log before the music's return.
    player->wait(std::chrono::seconds(600 - seconds));
    EXPECT_EQ(player->clip(inHud("timeText")).node()->text, "10:00");
    EXPECT_THAT(player->log(), ElementsAre("sound soundBg", "banner"));
}

TEST_F(Screens, TheSoundPanelSetsTheVolumeAndSwitchesMusicAndEffects) {
    start();
    player->tap(inHud("btnMute"));
    EXPECT_EQ(player->app().musicVolume(), 1.0);
    for (const auto& [pixels, volume] : {std::pair{-100.0, 0.5}, {180.0, 1.25}}) {
        // The knob is looked up again for each drag, so the 180 pixels count from where the first
        // one left it. The release also lies 100 pixels below the slider, and only the sideways
        // part may matter.
        const Point knob = player->clip("_soundmc/volumeslider/mc").bounds().centre();
        player->pointerDown(knob);
        player->pointerUp(knob + Point{pixels, 100});
        EXPECT_EQ(player->app().musicVolume(), volume);
    }
    // Switches music and effects off and closes the panel, after which a pick-up must make no
    // sound.
    for (const char* button : {"bgsoundBtn", "effectsoundBtn", "_closeBtn"}) {
        player->tap("_soundmc/" + std::string(button));
    }
    player->log();
    player->take("zoom1", {1});
    EXPECT_THAT(player->log(), IsEmpty());
    EXPECT_FALSE(player->app().musicVolume());
}

TEST_F(Screens, LinkButtonsOpenTheirPages) {
    start();
    player->log();
    for (const std::string& button :
         {inHud("google_btn"), inHud("facebook_btn"), inHud("WalkThroughMc"), std::string("helpbtn")}) {
        player->tap(button);
    }
    // In the order of the taps above. The second address carries the page as a parameter and the
    // game's name as a title, so both must be percent-encoded.
    EXPECT_THAT(player->log(),
                ElementsAre(EndsWith("share?url=https://games.example.com/play.php?games&id=105&game=Frostbell-Eve"),
                            AllOf(HasSubstr("sharer.php?u=https%3A%2F%2F"), EndsWith("&t=Plain%20Boxes")),
                            HasSubstr("walkthrough.php?id=105"), HasSubstr("walkthroughs.")));
}

TEST_F(Screens, EachEndingMakesItsOwnBannerRequests) {
    // The first number is for reaching the ending, the second for closing the promotion.
    const std::map<Ending, std::pair<int, int>> onArrivalAndOnClose{{Ending::bannerThenPromotion, {1, 0}},
                                                                    {Ending::promotionWithBannerOnClose, {0, 1}}};
    // Otherwise the banner at start-up would be counted among those on arrival.
    game.settings.startupBanner = false;
    for (const auto& [ending, requests] : onArrivalAndOnClose) {
        game.settings.ending = ending;
        // 1000 seconds lie between 961 and 1020, which is three stars, with room for the clock to
        // tick on the way out.
        escape(1000);
        EXPECT_EQ(player->clip("congUI/fgameCong/starMc").currentFrame(), 3);
        EXPECT_EQ(bannerRequests(), requests.first);
        player->tap("anMc/linkbtn2");
        // The link asks for a banner of its own in both endings. Reading the log here also keeps
        // that one out of the count on closing.
        EXPECT_THAT(player->log(), ElementsAre("banner", EndsWith("details?id=com.example.fifth")));
        player->tap("anMc/btnClose");
        EXPECT_EQ(bannerRequests(), requests.second);
    }
}

TEST_F(Screens, PlayAgainLeadsThroughTitleAndInstructionsToAFreshGameInTheChosenLanguage) {
    game.settings.playScreenOpening = PlayScreenOpening::likePanel;
    // Both values must be gone in the new game: the like panel has to appear again, and item 1 has
    // to be there to take.
    start({key, 1}, {{"fbseen", 1}, {"puzzle1", 1}});
    player->use("zoom11", {key});
    playAgainIn(20);
    // The ending emptied the save, so there is nothing to continue.
    EXPECT_FALSE(player->sees("btnContinue"));
    EXPECT_EQ(player->clip("btnPlay").currentLabel(), "dutch");
    player->tap("btnPlay");
    EXPECT_EQ(player->clip("inst1").currentLabel(), "dutch");
    player->tap("backbtn");

    // The text before the first tick, which is not in the clock's usual form.
    EXPECT_EQ(player->clip(inHud("timeText")).node()->text, "0:0");
    EXPECT_EQ(player->clip("Fbmc/txt").currentLabel(), "dutch");
    player->tap("Fbmc/Fb_like");
    EXPECT_EQ(player->stored("fbseen"), 1);
    player->tap("infrm_btn");
    EXPECT_EQ(player->clip("infrm_btn/inform1").currentLabel(), "dutch");
    player->tap("infrm_btn");
    player->take("zoom1", {1});
    EXPECT_THAT(player->held(), ElementsAre(1));
    player->wait(10s);
    // A clock left over from the first play would count along and bring this to about 20.
    EXPECT_LE(player->stored("timeCount"), 11) << "one clock runs";
}

TEST_F(Screens, EveryControlHasRoomForAFingerOfItsOwn) {
    // One walk from the ending through a new start passes all five screens that are measured.
    escape();
    expectRoomyControls(player->app().stage(), "ending");
    player->tap("congUI/fgameCong/playagnbtn");
    expectRoomyControls(player->app().stage(), "languages");
    player->tap("mcLang/l", {5, 1});
    player->tap("Titlecontinue");
    expectRoomyControls(player->app().stage(), "title");
    player->tap("btnPlay");
    expectRoomyControls(player->app().stage(), "instructions");
    player->tap("backbtn");
    expectRoomyControls(player->app().stage(), "play");
}

// Nothing in the app leads to the intro, so the test goes there itself.
TEST_F(Screens, WithASaveTheTitleOffersToContinueAndAsksBeforeStartingOver) {
    game.settings.introBanner = game.settings.introEndBanner = true;
    // The same save is taken both ways. Continuing returns to zoom3 with the item; starting over
    // goes to the instructions with nothing held.
    for (const bool continues : {true, false}) {
        start({1}, {{"labelname", std::string("zoom3")}});
        player->log();
        player->clip().gotoAndStop("add");
        player->settle();
        // One request for each of the two settings turned on above.
        EXPECT_EQ(bannerRequests(), 2);
        player->tap("Titlecontinue");
        EXPECT_TRUE(player->sees("btnContinue"));
        player->tap("btnPlay");
        player->tap(continues ? "mc_Indication/btnContinue" : "mc_Indication/btnPlay");
        EXPECT_EQ(player->scene(), continues ? "zoom3" : "inst");
        EXPECT_EQ(player->held().size(), continues ? 1 : 0);
    }
}

} // namespace
} // namespace latchkey::test
