/*
 * Drives the menu clip through frame scripts: the first frame sets the flag that ad_val() reports
 * and jumps to "start", whose script wires the ten game buttons and the links. A tap builds a
 * loader and moves the clip to that game's frame; the loader later calls back into loading(). The
 * home button drops the loader and returns to "start".
 */
#include "shell/menu.h"

#include "shell/link_buttons.h"

namespace latchkey {
namespace {

constexpr int gameCount = 10;
constexpr std::array gamesWithLikePanel{5, 6};

std::string labelOf(int game) {
    return "s" + std::to_string(game);
}

} // namespace

Menu::Menu(Movie& movie, const Clip& clip) : _movie(movie), _clip(clip) {
    clip.addFrameScript(1, [this] {
        _adVal = true;
        _clip.gotoAndStop("start");
    });
    clip.addFrameScript(clip.frameOf("start"), [this] {
        for (int game = 1; game <= gameCount; ++game) {
            _clip.child("b", game).onClick([this, game] { choose(game); });
        }
        wireLinkButtons(_movie, _clip);
    });
}

void Menu::choose(int game) {
    _loader.emplace(_movie, "Game" + std::to_string(game), [this, game](const Clip& root) { loading(game, root); });
    _clip.gotoAndStop(labelOf(game));
    _clip.child("home").onClick([this] { homefun(); });
    _loader->showIn(_clip.child("m1"));
}

void Menu::loading(int game, const Clip& root) {
    const Clip gameMc = root.child("gamecontainer").child("gameMc");
    gameMc.gotoAndStop("game");
    if (std::ranges::count(gamesWithLikePanel, game) > 0) {
        // Games 5 and 6 have this panel; for the others the child isn't even looked up.
        gameMc.child("Fbmc").setVisible(false);
    }
    _clip.child("home").gotoAndStop(2);
}

void Menu::homefun() {
    _loader.reset();
    _clip.gotoAndStop("start");
}

} // namespace latchkey
