#include "app/games.h"

#include "games/game1/game1.h"
#include "games/game7/game7.h"

namespace latchkey {

const std::vector<const Game*>& allGames() {
    static const std::vector<const Game*> games{
        &game1(),
        &game7(),
    };
    return games;
}

} // namespace latchkey
