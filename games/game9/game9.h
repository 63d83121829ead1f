// Gourdhaven Night: a ruined shrine in the woods.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game9();

} // namespace latchkey
