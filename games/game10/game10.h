// Easelgate Studio: a painter's house above the sea.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game10();

} // namespace latchkey
