// Umberley Manor: a witch's house, whose garden door opens only to a potion.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game7();

} // namespace latchkey
