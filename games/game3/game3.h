// Tassel Arcade: a shoemaker's shop under a glass roof.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game3();

} // namespace latchkey
