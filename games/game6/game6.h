// Snowquill Trail: a mountain trail in winter, from dawn at the camp to the aurora over the pass.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game6();

} // namespace latchkey
