/*
 * Lists the ten games, game1 to game10, for code that needs all of them.
 */
#include "app/games.h"

#include "games/game1/game1.h"
#include "games/game10/game10.h"
#include "games/game2/game2.h"
#include "games/game3/game3.h"
#include "games/game4/game4.h"
#include "games/game5/game5.h"
#include "games/game6/game6.h"
#include "games/game7/game7.h"
#include "games/game8/game8.h"
#include "games/game9/game9.h"

namespace latchkey {

const std::vector<const Game*>& allGames() {
    // Built at the first call and kept until exit, so callers may hold on to the reference.
    static const std::vector<const Game*> games{
        &game1(), &game2(), &game3(), &game4(), &game5(), &game6(), &game7(), &game8(), &game9(), &game10(),
    };
    return games;
}

} // namespace latchkey
