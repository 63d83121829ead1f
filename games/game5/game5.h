// Frostbell Eve: a toymaker's house on a snowy Christmas Eve.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game5();

} // namespace latchkey
