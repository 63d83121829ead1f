// Brindle Vault: a king's tomb under the desert.
#pragma once

#include "engine/game.h"

namespace latchkey {

const Game& game4();

} // namespace latchkey
