// Gourdhaven Night: a village on the night of its pumpkin feast.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game9();

} // namespace latchkey
