// Grommet Lane: an old town house on a rainy evening.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game2();

} // namespace latchkey
