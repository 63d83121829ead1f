// The collection: which code goes with which package.
#pragma once

#include "engine/game.h"
#include "platform/stage.h"

namespace latchkey {

constexpr auto shellPackage = "Shell";

const std::vector<const Game*>& allGames();
std::string packageOf(const Game& game);

// The shell on the house advertising, and the games on the engine.
Catalogue catalogue(const std::vector<const Game*>& games, bool advertising, const Journal& journal);

// Beside the program in a build tree, and under share/ once it is installed.
std::filesystem::path packageFolder();

} // namespace latchkey
