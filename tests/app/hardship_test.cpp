// Careless play, kills and damage, in every game. LATCHKEY_EFFORT multiplies the number of runs.

#include "platform/owned.h"
#include "tests/support/solver.h"
#include "tools/pack/files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <zip.h>

#include <random>

namespace latchkey::test {
namespace {

namespace fs = std::filesystem;

// Without the variable the factor is 1. Text that atoi can't read gives 0, and then the loops over
// seeds and runs do nothing.
int effort() {
    const char* setting = std::getenv("LATCHKEY_EFFORT");
    return setting != nullptr ? std::atoi(setting) : 1;
}

// The only source of chance in these tests. The standard fixes the sequence mt19937 makes from a
// seed, so a failing seed or run number brings back the same throws.
class Dice {
public:
    explicit Dice(int seed) : _engine(seed) {}
    // The limit must not be zero, as it is the divisor. The result runs from 0 to limit - 1.
    int below(std::size_t limit) { return static_cast<int>(_engine() % limit); }

private:
    std::mt19937 _engine;
};

// Taps, drags and interrupts without waiting for anything, mostly where there is something to hit.
class Fidget {
public:
    Fidget(Headless& app, Dice& dice) : _app(app), _stage(app.stage()), _dice(dice) {}

    // Returns the number of inputs.
    int act() {
        // Out of 100 rolls, 50 tap, 12 start a drag, 4 only press, 10 only release, 2 leave the
        // stage, 1 deactivates the app and 21 wait. Presses and releases are deliberately
        // unpaired, so a drag begun by one act may be dropped, crossed by a tap or cut off by a
        // later one.
        const int roll = _dice.below(100);
        if (roll < 50) {
            const Point point = somewhere();
            _stage.pointerDown(point);
            _stage.pointerUp(point);
            return 2;
        }
        if (roll < 62) {
            // Presses at one of eight heights, from 30 to 436 in steps of 58, and moves away
            // without letting go. The release is left to a later act.
            _stage.pointerDown({732, 30.0 + 58 * _dice.below(8)});
            _stage.pointerMove(somewhere());
            return 2;
        }
        if (roll < 66) {
            _stage.pointerDown(somewhere());
        } else if (roll < 76) {
            _stage.pointerUp(somewhere());
        } else if (roll < 78) {
            _stage.pointerLeave();
        } else if (roll < 79) {
            _stage.deactivate();
        } else {
            // Rolls 79 to 91 wait less than 120 ms, which can end in the middle of a movement; 92
            // to 99 wait up to 1.2 seconds. Waiting is not an input, hence the 0.
            _app.wait(Millis(_dice.below(roll < 92 ? 120 : 1200)));
            return 0;
        }
        return 1;
    }

private:
    // Near the middle of a clip of the game or of whatever covers it. Other games are left alone.
    Point somewhere() {
        // One random point of the stage goes in first, so the list is never empty when below()
        // divides by its size.
        std::vector<Point> points{{1.0 * _dice.below(stageWidth), 1.0 * _dice.below(stageHeight)}};
        gather(_stage.root(), points);
        const Point point = points[_dice.below(points.size())];
        // While the menu stands at "start", each point is swapped for one at the top edge, so that
        // the fidgeting doesn't open another game.
        return _stage.root().child("gameMc").currentLabel() == "start" ? Point{400, 1} : point;
    }

    // Collects the centres of visible clips at all depths. A hidden clip, or one whose name starts
    // with "well", is skipped together with everything inside it.
    void gather(const Clip& clip, std::vector<Point>& points) {
        for (const Clip& child : clip.children()) {
            if (child.visible() && !child.name().starts_with("well")) {
                // The centre counts only if a press there would reach this very child. The walk
                // goes on below it either way, since a child of a covered clip may still be
                // reachable.
                if (const Point middle = child.bounds().centre(); _stage.targetAt(middle) == child) {
                    points.push_back(middle);
                }
                gather(child, points);
            }
        }
    }

    Headless& _app;
    Stage& _stage;
    Dice& _dice;
};

class Hardship : public testing::TestWithParam<const Game*> {
protected:
    static void expectSoundInventory(Player& player) {
        const Items held = player.held();
        // A set drops repeats, so the sizes differ as soon as one item is held twice.
        EXPECT_EQ(std::set(held.begin(), held.end()).size(), held.size()) << "an item is doubled";
        int hidden = 0;
        // Held items and slots run in step from i1 without gaps, and each slot shows the frame
        // whose number is its item.
        for (int slot = 1; const ItemId item : held) {
            const Clip clip = player.clip("mcContent/mcContainer").child("i", slot++);
            EXPECT_EQ(clip.currentFrame(), item);
            hidden += clip.visible() ? 0 : 1;
        }
        // An examine view hides the slot of the item being examined, so one hidden slot is right
        // there and none anywhere else.
        EXPECT_LE(hidden, isExamineView(player.scene()) ? 1 : 0) << "an item is left hidden";
        EXPECT_TRUE(player.at(player.clip("infrm_btn"))) << "input is left locked";
    }

    const Game& game = *GetParam();
    std::string saveName = packageOf(game) + "-EPISODE1.sqlite";
};

// A game is played through, with a bout of fidgeting in the middle of many of its steps.
TEST_P(Hardship, CarelessPlayNeverSpoilsAGame) {
    struct Interrupted {};
    long inputs = 0;
    for (int seed = 1; seed <= effort() && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Games are numbered 1 to 10, so no two pairs of seed and game share a number: seed 3 of
        // game 7 gives 37.
        Dice dice(seed * 10 + game.number);
        Player player(game.number);
        Solver solver(player);
        for (int bout = 0; !solver.ended(); ++bout) {
            // Counts finished and interrupted steps alike, so a solver that goes round in circles
            // fails here instead of running for ever.
            ASSERT_LT(bout, 2000) << "no progress at " << player.scene();
            // The hook throws on about one call in eight, which leaves the solver's step half done
            // with the game still moving. It is set again for each step because the handler below
            // clears it.
            player.beforeSettling = [&] {
                if (dice.below(8) == 0) {
                    throw Interrupted();
                }
            };
            try {
                solver.step();
                continue;
            } catch (const Interrupted&) {
                // Cleared at once, or the restart and the tidying below could throw with nothing
                // there to catch it.
                player.beforeSettling = {};
            }
            Fidget fidget(player.app(), dice);
            for (int acts = dice.below(30); acts > 0; --acts) {
                inputs += fidget.act();
            }
            // The fidgeting may have finished the game by itself, so the ending is checked again
            // before each thing that needs a game in play.
            if (dice.below(12) == 0 && !solver.ended()) {
                player.restart();
            }
            solver.tidy();
            if (!solver.ended()) {
                player.dismissShell();
                expectSoundInventory(player);
            }
        }
    }
    RecordProperty("inputs", std::to_string(inputs));
}

// The child plays, and reports its save after every input. It is killed a random moment after one of the reports.
TEST_P(Hardship, AKillLosesNoFinishedStep) {
    for (int run = 0; run < 2 * effort() && !HasFailure(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Dice dice(run * 10 + game.number);
        const ScratchFolder saves;
        // The read end is ends[0] and the write end ends[1]. The child inherits both through the
        // fork.
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            Player player(game.number, {.saves = saves.path()});
            player.beforeSettling = [&] { dprintf(ends[1], "%s\n", player.app().stage().store()->toJson().c_str()); };
            Solver(player).win();
            // A won game leaves an empty store, so the last report is an empty object.
            dprintf(ends[1], "{}\n");
            // Leaves without the exit handlers and test teardown that the forked copy shares with
            // the parent.
            _exit(0);
        }
        // While the parent held a write end of its own, fgets would never see the end of the pipe,
        // even with the child dead.
        close(ends[1]);
        const Owned<std::FILE, std::fclose> reports(fdopen(ends[0], "r"));
        std::string last;
        std::array<char, 8192> line{};
        // The kill comes after report number left + 1, so 0 kills after the first. Reading goes on
        // until the pipe is drained, so the last report may be one written between the countdown
        // and the kill. A child that wins earlier is never killed.
        for (int left = dice.below(250); std::fgets(line.data(), line.size(), reports.get()) != nullptr; --left) {
            last = line.data();
            if (left == 0) {
                usleep(dice.below(1500));
                kill(child, SIGKILL);
            }
        }
        // The child must be gone before its save is opened below.
        waitpid(child, nullptr, 0);

        const auto found = nlohmann::json::parse(Store(saves.path() / saveName).toJson());
        const auto reported = nlohmann::json::parse(last);
        const auto door =
            std::ranges::find_if(game.scenes, [](const Scene& s) { return std::holds_alternative<ExitDoor>(s.clip); });
        // An empty save is right in two cases: nothing had been reported yet, or the exit door was
        // already done and the ending had emptied the store.
        if (found.empty() && (reported.empty() || reported.contains(finishedWhen(door->clip).variable))) {
            continue;
        }
        for (const auto& [key, value] : reported.items()) {
            // Numbers may only have grown since the last report: a clock reported at 12 may be
            // found at 13 but not at 11. A missing key counts as 0. Values of other types are not
            // compared.
            EXPECT_TRUE(!value.is_number() || found.value(key, 0) >= value) << key << " was lost";
        }
        // What was saved must also still lead to the end of the game.
        Player player(game.number, {.saves = saves.path()});
        Solver(player).win();
    }
}

// One time in four cuts the bytes to a random shorter length, possibly to nothing. Otherwise flips
// 1 to 40 single bits; a bit hit twice is back as it was. The input must not be empty.
void damage(std::string& bytes, Dice& dice) {
    if (dice.below(4) == 0) {
        bytes.resize(dice.below(bytes.size()));
        return;
    }
    for (int flips = 1 + dice.below(40); flips > 0; --flips) {
        bytes[dice.below(bytes.size())] ^= static_cast<char>(1 << dice.below(8));
    }
}

// Passing is not crashing and not hanging.
void fidgetIn(const Headless::Options& options, int game, Dice& dice) {
    Headless app(options);
    // Goes in through the menu's button, and value() throws if no press can reach it.
    const Point door = app.at(app.stage().root().child("gameMc").child("b", game)).value();
    app.stage().pointerDown(door);
    app.stage().pointerUp(door);
    app.wait(10ms);
    Fidget fidget(app, dice);
    for (int acts = 0; acts < 60; ++acts) {
        fidget.act();
    }
    // Nobody looks at the picture; drawing whatever state is left is one more thing that must not
    // crash.
    app.shot(options.saves / "shot.png", 0.25);
}

TEST_P(Hardship, DamagedSavesDoNoHarm) {
    const ScratchFolder sound;
    {
        // The block ends the player before its save is read as a file.
        Player player(game.number, {.saves = sound.path()});
        for (int steps = 0; steps < 25; ++steps) {
            Solver(player).step();
        }
    }
    for (int run = 0; run < 2 * effort(); ++run) {
        Dice dice(run * 10 + game.number);
        const ScratchFolder saves;
        std::string bytes = pack::readFile(sound.path() / saveName).value();
        // Even runs harm the raw file. Odd runs keep it a readable database and put values of
        // wrong type, size or range under its keys, so they get past the point where a broken file
        // would be noticed. With an effort of 1 there is one run of each.
        if (run % 2 == 0) {
            damage(bytes, dice);
            pack::writeFile(saves.path() / saveName, bytes);
        } else {
            const std::vector<Store::Value> absurd{-1, 1, 2, 2147483647, true, std::string(3000, 'x'), Store::Array(900, 7)};
            pack::writeFile(saves.path() / saveName, bytes);
            Store store(saves.path() / saveName);
            for (const Variable& key : variablesOf(game)) {
                store.set(key, absurd[dice.below(absurd.size())]);
            }
            for (const char* key : {"timeCount", "labelname", "saved", "inven1", "inven3"}) {
                store.set(key, absurd[dice.below(absurd.size())]);
            }
            store.commit();
        }
        fidgetIn({.saves = saves.path()}, game.number, dice);
    }
}

// Checksums catch plain damage, so this also writes packages whose timelines are wrong under a right checksum.
TEST_P(Hardship, DamagedPackagesDoNoHarm) {
    const std::string name = packageOf(game) + std::string(Package::extension);
    for (int run = 0; run < 2 * effort(); ++run) {
        Dice dice(run * 10 + game.number);
        const ScratchFolder folder;
        create_symlink(packageFolder() / "Shell.latchkey", folder.path() / "Shell.latchkey");
        std::string bytes = pack::readFile(packageFolder() / name).value();
        if (run % 2 == 0) {
            damage(bytes, dice);
        }
        // Odd runs need the whole package on disk first, as the timelines are read from it and
        // only that one entry is then replaced.
        pack::writeFile(folder.path() / name, bytes);
        if (run % 2 == 1) {
            // 0 and 1 stand twice, so four draws in ten give a value that is believable but
            // probably wrong in its place.
            const std::array absurd{"0", "1", "2", "0", "1", "7", "99", "99999", "-3", "1e300"};
            std::string json = toJson(Package(folder.path() / name).timelines());
            for (int changes = 1 + dice.below(8); changes > 0; --changes) {
                // From a random offset, finds the next bracket or colon and then the next digit,
                // and replaces the whole run of digits and dots: 12.5 may become 99. The digits
                // can also lie in a name, as in "zoom1". Keeping the offset out of the last 999
                // characters leaves text ahead to search.
                const std::size_t at =
                    json.find_first_of("0123456789", json.find_first_of("[:", dice.below(json.size() - 999)));
                json.replace(at, json.find_first_not_of("0123456789.", at) - at, absurd[dice.below(absurd.size())]);
            }
            zip_t* archive = zip_open((folder.path() / name).c_str(), 0, nullptr);
            // The library neither copies nor frees the buffer, so json must live until zip_close,
            // which does the writing and works out the new checksum.
            zip_file_add(archive, "timelines.json", zip_source_buffer(archive, json.data(), json.size(), 0),
                         ZIP_FL_OVERWRITE);
            ASSERT_EQ(zip_close(archive), 0);
        }
        fidgetIn({.saves = folder.path(), .packages = folder.path()}, game.number, dice);
    }
}

INSTANTIATE_TEST_SUITE_P(, Hardship, testing::ValuesIn(allGames()), [](const auto& info) { return packageOf(*info.param); });

} // namespace
} // namespace latchkey::test
