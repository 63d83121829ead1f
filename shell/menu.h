// The ten-game menu, which loads a game's package and unloads it again.
#pragma once

#include "platform/loader.h"

namespace latchkey {

class Menu {
public:
    Menu(Movie& movie, const Clip& clip);

    // Whether the opening animation may show an interstitial.
    bool ad_val() const { return _adVal; }

private:
    void choose(int game);
    void loading(int game, const Clip& root);
    void homefun();

    Movie& _movie;
    Clip _clip;
    std::optional<Loader> _loader;
    bool _adVal = false;
};

} // namespace latchkey
