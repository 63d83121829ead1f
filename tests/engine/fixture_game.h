// A small game with one of each mechanism, behind the menu's fifth door, which hides its like panel.
#pragma once

#include "tests/support/player.h"

#include <gmock/gmock.h>

namespace latchkey::test {

class FixtureGame : public testing::Test {
protected:
    FixtureGame();

    // Starts from a save with these items and values. Change `game` before it.
    void start(const Items& items = {}, const Store::Values& values = {});
    // Starts from the exit, and waits for the ending.
    void escape(int seconds = 0);
    const Store& store() const { return *player->app().stage().store(); }
    int bannerRequests() { return static_cast<int>(std::ranges::count(player->log(), "banner")); }

    static constexpr auto hud = "mcGamePlayUiContainer/mcGamePlayUI/";
    static constexpr ItemId knife = 7;
    static constexpr ItemId key = 12;
    static constexpr ItemId book = 13;

    Game game;
    std::optional<ScratchFolder> folder;
    std::optional<Player> player;
};

} // namespace latchkey::test
