// Rustmoor Shed: a tool shed and its yard, on the moor.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game8();

} // namespace latchkey
