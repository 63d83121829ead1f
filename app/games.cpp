#include "app/games.h"

#include "games/game1/game1.h"
#include "games/game8/game8.h"

namespace latchkey {

const std::vector<const Game*>& allGames() {
    static const std::vector<const Game*> games{
        &game1(),
        &game8(),
    };
    return games;
}

} // namespace latchkey
