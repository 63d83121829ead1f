// The app's root: start-up, the pause on going to the background, and the timer that paces the advertising.
#pragma once

#include "shell/advertising.h"
#include "shell/menu.h"

namespace latchkey {

// The code of the shell's root clip.
class AdMobPushExample : public Program {
public:
    AdMobPushExample(Movie& movie, std::unique_ptr<AdNetwork> network);

private:
    void firstFrame();
    void scriptOpening();
    void scriptWaiting();
    void scriptPauseOverlay();
    void timerfun();
    void deactfun();

    Movie& _movie;
    Scope _scope;
    Advertising _advertising;
    Menu _menu;
    Clip _pauseMclip;
    Clip _waitMc;
};

} // namespace latchkey
