// Pellwick Hollow: a ruined shrine in the woods.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game1();

} // namespace latchkey
