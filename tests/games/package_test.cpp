// Holds every game's table against its package, so that a misspelt name or a covered hotspot never reaches a player.

#include "engine/hand.h"
#include "tests/support/bare_stage.h"

#include <gtest/gtest.h>

namespace latchkey::test {
namespace {

// The order is left, top, width, height, so the area runs from x 0 to 704 and from y 32 to 480.
// Bounds are cut to it before their size is judged, and its right edge is the limit for item
// targets.
constexpr Rect playArea{0, 32, 704, 448};
// Compared with the shorter side of what is left inside the area: 39.6 by 80 passes, 39.4 by 80
// does not.
constexpr double smallestTarget = 39.5;

// Joins the call operators of several lambdas into one object, so that std::visit picks the lambda
// by the type held. A kind that no lambda accepts then fails to compile instead of going
// unchecked.
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

// The package alone, without the engine, so that any frame can be shown.
class PackageCheck : public testing::TestWithParam<const Game*>, protected BareStage {
protected:
    // The base is built before the members, so the package name has to come from GetParam() and
    // not from game, which is not bound yet.
    PackageCheck() : BareStage(packageOf(*GetParam())) {}
    // Puts a scene on display as the player meets it. The way through "start" makes the scene's
    // clips anew, even if the same scene was shown before and checkScene left its clip on the last
    // frame.
    void show(const std::string& scene) {
        gameMc.gotoAndStop("start");
        gameMc.gotoAndStop(scene);
        // The controls are attached so that a hotspot lying under them counts as covered. The
        // panels below are hidden for the opposite reason: left visible, they could cover hotspots
        // themselves. This has to follow the go-to, as it acts on the clips that are there now.
        gameMc.find("mcGamePlayUiContainer").attach("fGamePlayUI", {318.25, 136});
        for (const char* panel : {"_tween1", "mcSkip", "Fbmc"}) {
            gameMc.find(panel).setVisible(false);
        }
    }

    // The size is taken from the part inside the area: a clip 60 high whose top is at y 10 keeps
    // just 38, from 32 to 70, and fails. mayBeSmall waives the size but not the tap. The ASSERT
    // leaves this method alone, so the caller's other checks still run.
    void expectTappable(const Clip& clip, bool mayBeSmall = false) {
        ASSERT_TRUE(clip);
        const Rect box = clip.bounds().intersected(playArea);
        EXPECT_TRUE(app.at(clip)) << clip.name() << " cannot be tapped";
        EXPECT_TRUE(mayBeSmall || std::min(box.width, box.height) >= smallestTarget)
            << clip.name() << " has only " << box.width << "x" << box.height << " in the player's area";
    }

    // An empty name stands for no variable and passes. The count must be exactly 1, so a name that
    // is listed twice fails just as a missing one does.
    void expectKnown(const Variable& variable) {
        EXPECT_TRUE(variable.empty() || std::ranges::count(variables, variable) == 1) << "variable " << variable;
    }

    // Looks at the names and not at the values they are compared with; an empty condition passes.
    void expectKnown(const Condition& condition) {
        for (const AtLeast& test : condition) {
            expectKnown(test.variable);
        }
    }

    // For clips that an item is used on. Their bounds may touch x 704 but not pass it. Unlike
    // expectTappable, this asks neither for a free point nor for a least size. The parts are
    // numbered from 1 in the order of the items, so the second item needs a child i2 and a known
    // hit flag.
    void expectTarget(const Clip& clip, const Items& parts = {}) {
        EXPECT_FALSE(clip.bounds().empty());
        EXPECT_LE(clip.bounds().right(), playArea.right()) << "a mere tap on a slot would use the item";
        for (int part = 1; const ItemId item : parts) {
            EXPECT_TRUE(clip.child("i", part++));
            expectKnown(hitFlagOf(item));
        }
    }

    // Runs the checks that suit the kind of scene clip. The scene has to be on show already,
    // because some kinds also look for clips beside this one, such as lock1 and loadMc1.
    void checkClip(const SceneClip& kind, const Clip& clip) {
        // Shared by two kinds: an item target itself, and an exit door through its key.
        const auto checkItemTarget = [&](const ItemTarget& target) {
            expectKnown(hitFlagOf(target));
            expectKnown(target.needs);
            expectKnown(target.keptUntil);
            expectTarget(clip);
        };
        std::visit(Overloaded{[](std::monostate) {},
                              [&](const CombinationLock& lock) {
                                  expectKnown(lock.clue);
                                  expectKnown(lock.clueWhen);
                                  EXPECT_GT(clip.frameOf("a1"), 1);
                                  expectTappable(gameMc.child("lock1"));
                                  for (int number = 1; const int answer : lock.answer) {
                                      // The frame count must exceed the answer, so an answer of 9
                                      // needs at least ten frames. The number moves on in the next
                                      // statement, once both checks have used it.
                                      EXPECT_GT(clip.child("q", number).totalFrames(), answer) << "q" << number;
                                      expectTappable(clip.child("q", number++));
                                  }
                              },
                              [&](const Prop& prop) {
                                  expectKnown(prop.armedWhen);
                                  EXPECT_GT(clip.frameOf("a1"), 1);
                                  expectTappable(clip);
                              },
                              [&](const TapSequence& sequence) {
                                  expectKnown(sequence.gate);
                                  // Two frames are needed for each press: a sequence of 5 presses
                                  // asks for at least 10.
                                  EXPECT_GE(gameMc.child("loadMc1").totalFrames(), 2 * std::ssize(sequence.presses));
                                  for (int number = 1; number <= sequence.buttons; ++number) {
                                      EXPECT_GE(clip.child("q", number).totalFrames(), 2);
                                      expectTappable(clip.child("q", number));
                                  }
                              },
                              checkItemTarget, [&](const ExitDoor& door) { checkItemTarget(door.key); },
                              [&](const MultiItemTarget& target) { expectTarget(clip, target.items); },
                              [&](const StagedTarget& target) {
                                  expectTarget(clip);
                                  for (const auto& stop : target.stops) {
                                      expectKnown(stop.flag);
                                      // A stop has to lie before the last frame: one at frame 12
                                      // needs a clip of 13 or more.
                                      EXPECT_GT(clip.totalFrames(), stop.frame);
                                  }
                              },
                              [&](const PuzzleEntry& entry) {
                                  expectKnown(entry.done);
                                  EXPECT_GT(clip.totalFrames(), 4);
                                  // The labels are asked for in labelled entries alone, and must
                                  // come in order: a2 after frame 1, a3 after a2.
                                  EXPECT_TRUE(!entry.labelled ||
                                              (clip.frameOf("a2") > 1 && clip.frameOf("a3") > clip.frameOf("a2")));
                                  // An entry without items is no item target, so the limits of
                                  // expectTarget do not apply to it.
                                  if (!entry.items.empty()) {
                                      expectTarget(clip, entry.items);
                                  }
                              }},
                   kind);
    }

    // The order matters: the scene is shown first, its clip is checked as it then stands, and
    // after that the clip is sent to its end, where the rewards are looked for.
    void checkScene(const Scene& scene) {
        show(scene.scene);
        for (const auto& reveals : {scene.reveals, scene.revealsAtEnd}) {
            for (const Reveal& reveal : reveals) {
                expectKnown(reveal.flag);
                expectKnown(reveal.when);
            }
        }
        expectKnown(scene.closedWhen);
        expectKnown(stateOf(scene.clip));
        if (scene.pickUp) {
            expectKnown(variableOf(*scene.pickUp));
            expectTappable(gameMc.child("obj", scene.pickUp->item));
        }
        const std::string name = clipNameOf(game, scene);
        // A scene may have no clip of its own. The empty handle then makes the pieces below be
        // sought directly in gameMc.
        const Clip clip = name.empty() ? Clip() : gameMc.child(name);
        for (int number = 1; const Condition& shown : scene.pieces) {
            expectKnown(shown);
            EXPECT_TRUE((clip ? clip : gameMc).child("i", number++));
        }
        checkClip(scene.clip, clip);
        EXPECT_TRUE(!clip || clip.totalFrames() >= 3);
        // Moving here any earlier would let checkClip see the end of the animation instead of its
        // beginning.
        clip.gotoAndStop(clip.totalFrames());
        for (const PickUp& reward : scene.rewards) {
            expectKnown(variableOf(reward));
            expectTappable(clip.child("obj", reward.item));
        }
    }

    // Fails on any fault that the stage recorded during the test, even where no expectation looked
    // at the call behind it.
    void TearDown() override { EXPECT_EQ(stage.faults(), std::vector<std::string>()); }

    // Must stay above variables, which is built from it; members are initialised in the order of
    // their declaration.
    const Game& game = *GetParam();
    std::vector<Variable> variables = variablesOf(game);
    Clip gameMc = root.child("gamecontainer").child("gameMc");
};

TEST_P(PackageCheck, HasAllThatTheRowsName) {
    for (const Scene& scene : game.scenes) {
        SCOPED_TRACE(scene.scene);
        checkScene(scene);
    }
    for (const UsedUp& entry : game.usedUp) {
        expectKnown(entry.when);
    }
    for (const int puzzle : {61, 62}) {
        show("zoom" + std::to_string(puzzle));
        EXPECT_TRUE(gameMc.child("puzz", puzzle));
        expectKnown((puzzle == 61 ? game.puzzle61 : game.puzzle62).gate);
    }
    // The tween holds one frame for each inventory object, so a new object needs a new frame.
    EXPECT_EQ(gameMc.child("_tween1").totalFrames(), std::ssize(game.strInventoryObject));
    // Checked both ways: the clip must be there for this opening and must be absent for others.
    // The same holds for anMc and the endings below, once "cong" is on show.
    EXPECT_EQ(static_cast<bool>(gameMc.find("Fbmc")), game.settings.playScreenOpening == PlayScreenOpening::likePanel);
    show("cong");
    EXPECT_EQ(static_cast<bool>(gameMc.find("anMc")),
              game.settings.ending != Ending::plain && game.settings.ending != Ending::banner);
}

// Collects the ways out of all rooms first and looks for the ways back at the end, since a way
// back belongs to another room's row.
TEST_P(PackageCheck, RoomsShowTheirCloseUpsAndLeadBack) {
    std::set<std::pair<std::string, std::string>> ways;
    for (const Scene& room : game.scenes) {
        if (!isRoom(room.scene)) {
            continue;
        }
        SCOPED_TRACE(room.scene);
        show(room.scene);
        std::vector<Clip> hotspots = gameMc.children();
        std::erase_if(hotspots,
                      [](const Clip& clip) { return clip.name() == "zoomUI" || destinationOf(clip.name()).empty(); });
        for (const Clip& hotspot : hotspots) {
            const Scene* destination = findScene(game, hotspot.name());
            // An assertion and not an expectation, because the next line reads through the
            // pointer.
            ASSERT_NE(destination, nullptr) << hotspot.name();
            // A hotspot may lead to any room, but to a close-up only if that close-up belongs to
            // this room.
            EXPECT_TRUE(isRoom(destination->scene) || destination->room == room.scene) << hotspot.name();
            expectTappable(hotspot);
            ways.emplace(room.scene, hotspot.name());
            for (const Clip& other : hotspots) {
                const Rect shared = hotspot.bounds().intersected(other.bounds());
                // Comparing names judges each pair once and never a clip with itself: of "a" and
                // "b", only the turn of "b" counts. Edges may overlap by less than 2, so 1.5x40
                // passes and 2x2 fails.
                EXPECT_TRUE(hotspot.name() <= other.name() || std::min(shared.width, shared.height) < 2)
                    << hotspot.name() << " and " << other.name() << " share " << shared.width << "x" << shared.height
                    << " at " << shared.x << "," << shared.y;
            }
        }
        // The reverse of the loop above: each close-up that names this room and has a clip must
        // find a clip of that name in it.
        for (const Scene& closeUp : game.scenes) {
            const std::string name = clipNameOf(game, closeUp);
            EXPECT_TRUE(closeUp.room != room.scene || name.empty() || gameMc.find(name)) << "no copy of " << name;
        }
    }
    for (const auto& [from, to] : ways) {
        // Close-ups are exempt; a room must have a hotspot back to where the player came from.
        EXPECT_TRUE(!isRoom(to) || ways.contains({to, from})) << "no way back from " << to << " to " << from;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// each package name has to comply.
INSTANTIATE_TEST_SUITE_P(, PackageCheck, testing::ValuesIn(allGames()),
                         [](const auto& info) { return packageOf(*info.param); });

} // namespace
} // namespace latchkey::test
