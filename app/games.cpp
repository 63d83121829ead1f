#include "app/games.h"

#include "games/game1/game1.h"
#include "games/game10/game10.h"

namespace latchkey {

const std::vector<const Game*>& allGames() {
    static const std::vector<const Game*> games{
        &game1(),
        &game10(),
    };
    return games;
}

} // namespace latchkey
