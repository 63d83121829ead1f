/*
 * Plays a board of tiles turned two at a time. A click goes to turn(), which keeps the tile in
 * _first or _second; the second one starts a timer whose judge() settles both and empties the two
 * fields for the next turn.
 */
#include "games/game7/pairs.h"

namespace latchkey {
namespace {

constexpr int faceDown = 1;
constexpr int faceUp = 2;
constexpr int matched = 3;
constexpr Millis showTime = 1000ms;

} // namespace

Pairs::Pairs(Table& table, int pairs) : _table(table), _pairsLeft(pairs) {
    for (int picture = 1; picture <= pairs; ++picture) {
        for (const Clip& tile : {table.clip().child("N", picture), table.clip().child("S", picture)}) {
            tile.onClick([this, tile] { turn(tile); });
        }
    }
}

void Pairs::turn(const Clip& tile) {
    // A filled _second blocks clicks until judge() has run; the frame test keeps a tile from
    // pairing with itself.
    if (_second || tile.currentFrame() != faceDown) {
        return;
    }
    tile.gotoAndStop(faceUp);
    if (!_first) {
        _first = tile;
        return;
    }
    _second = tile;
    _table.scope().after(showTime, [this] { judge(); });
    // The last pair counts at once, so that leaving while it is shown does not lose the game.
    if (_first.number() == _second.number() && --_pairsLeft == 0) {
        _table.win(showTime);
    }
}

void Pairs::judge() {
    const int frame = _first.number() == _second.number() ? matched : faceDown;
    _first.gotoAndStop(frame);
    _second.gotoAndStop(frame);
    _first = _second = {};
}

} // namespace latchkey
