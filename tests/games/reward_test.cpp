#include "tests/support/solver.h"

#include <gtest/gtest.h>

namespace latchkey::test {
namespace {

// Finer than a frame, so that every frame of an animation is looked at.
constexpr Millis look = 10ms;
constexpr Millis longestLook = 60s;

enum class When {
    // As soon as the reward can be reached, then the app is killed once it has landed.
    first,
    // On the last frame before the clip's end offers it.
    last,
    // As soon as it can be reached, and the app is killed while it flies.
    killedInFlight,
};

struct Case {
    int game;
    When when;
    // Game 6 keeps the input off through its reward animations, so nothing can be taken on the way.
    bool takesOnTheWay = true;
};

void PrintTo(const Case& param, std::ostream* out) {
    *out << "game " << param.game;
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    constexpr std::array names{"First", "Last", "KilledInFlight"};
    return "Game" + std::to_string(info.param.game) + names.at(static_cast<std::size_t>(info.param.when));
}

// Plays a game through with the solver, and follows every step's animation frame by frame. Where a scene clip shows a
// reward that a press can reach before the clip has come to its last frame, a tap there must take it.
class TapOnTheWay {
public:
    TapOnTheWay(Player& player, When when) : _player(player), _when(when) {
        _player.beforeSettling = [this] {
            if (!_busy) {
                _busy = true;
                follow();
                _busy = false;
            }
        };
    }

    int taken() const { return _taken; }

private:
    void follow() {
        for (Millis waited{}; _player.app().stage().busy() && waited < longestLook; waited += look) {
            if (tapReward()) {
                return;
            }
            _player.wait(look);
        }
    }

    // Whether it tapped one.
    bool tapReward() {
        const Scene* scene = findScene(_player.rules(), _player.scene());
        if (scene == nullptr || scene->rewards.empty() || clipNameOf(_player.rules(), *scene).empty()) {
            return false;
        }
        const std::string path = clipNameOf(_player.rules(), *scene);
        const Clip clip = _player.clip(path);
        const int frame = clip.currentFrame();
        if (frame == clip.totalFrames()) {
            return false;
        }
        for (const PickUp& reward : scene->rewards) {
            const std::string name = path + "/obj" + std::to_string(reward.item);
            const AtLeast taken = takenWhen(reward, *scene);
            const Clip picture = clip.find("obj" + std::to_string(reward.item));
            const std::optional<Point> point = picture ? _player.at(picture) : std::nullopt;
            if (!point || !_player.sees(name) || _player.stored(taken.variable) >= taken.value) {
                continue;
            }
            if (_when == When::last && frame + 1 < clip.totalFrames()) {
                continue;
            }
            const std::string where = scene->scene + " frame " + std::to_string(frame) + ": " + name;
            _player.pointerDown(*point);
            _player.pointerUp(*point);
            if (_when == When::killedInFlight) {
                _player.restart();
                EXPECT_EQ(std::ranges::count(_player.held(), reward.item), 0) << where << " landed though cut short";
                EXPECT_LT(_player.stored(taken.variable), taken.value) << where;
            } else {
                if (_when == When::last) {
                    _player.wait(look * 5);
                    EXPECT_EQ(clip.currentFrame(), clip.totalFrames()) << where;
                    EXPECT_FALSE(_player.at(clip)) << where << ": the end lets taps in while the reward flies";
                }
                _player.settle();
                EXPECT_FALSE(_player.sees(name)) << where << " shows again once taken";
                if (_when == When::first) {
                    _player.restart();
                }
                EXPECT_EQ(std::ranges::count(_player.held(), reward.item), 1) << where << " was not taken";
                EXPECT_GE(_player.stored(taken.variable), taken.value) << where;
            }
            ++_taken;
            return true;
        }
        return false;
    }

    Player& _player;
    When _when;
    bool _busy = false;
    int _taken = 0;
};

class RewardsOnTheWay : public testing::TestWithParam<Case> {};

// The solver then takes what is left and plays on to the ending; a reward that was lost or doubled stops it.
TEST_P(RewardsOnTheWay, TakeATapWhereverTheyShow) {
    Player player(GetParam().game);
    const TapOnTheWay taps(player, GetParam().when);
    Solver solver(player);
    solver.win();
    EXPECT_EQ(taps.taken() > 0, GetParam().takesOnTheWay) << taps.taken() << " taken on the way";
}

std::vector<Case> allGames() {
    std::vector<Case> cases;
    for (int game = 1; game <= 10; ++game) {
        for (const When when : {When::first, When::last, When::killedInFlight}) {
            cases.push_back({.game = game, .when = when, .takesOnTheWay = game != 6});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllGames, RewardsOnTheWay, testing::ValuesIn(allGames()), nameOf);

} // namespace
} // namespace latchkey::test
