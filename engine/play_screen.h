// A play from its start to its end: the heads-up display, the clock, and the pause, info and like panels.
#pragma once

#include "engine/hand.h"

namespace latchkey {

// "07:05" for 425 seconds.
std::string clockText(int seconds);

class PlayScreen {
public:
    PlayScreen(GameContext& context, Inventory& inventory)
        : _context(context), _inventory(inventory), _hand(context, inventory), _clock(context.movie), _exit(context.movie) {}

    void gameHandler();
    // The exit is open: the ending follows after the game's delay, however often this is called.
    void leave();

private:
    void setUpLikePanel();
    void buildHud();
    void startgame();
    void timerfun();
    void pauseGame();
    void resetpause();
    // Ends the play: sound, clock, input, and any flight, drag or pause.
    void removel();

    GameContext& _context;
    Inventory& _inventory;
    Hand _hand;
    Scope _clock;
    Scope _exit;
    bool _pausevar = false;
    bool _leaving = false;
};

} // namespace latchkey
