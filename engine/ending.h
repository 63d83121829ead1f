// The ending screen: the stars, the promotion panel, and the wiping of the save.
#pragma once

#include "engine/context.h"

namespace latchkey {

// One to five.
int starsFor(int seconds);

void congHandler(GameContext& context);

} // namespace latchkey
