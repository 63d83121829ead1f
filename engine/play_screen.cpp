/*
 * Runs the play screen from the moment it is entered until the game moves on to "cong".
 * gameHandler() loads the save, builds the heads-up display and starts the clock, sound, inventory
 * and hand; leave() undoes this after the exit delay through removel(). Pausing does not stop the
 * clock's timer but makes its ticks count for nothing.
 */
#include "engine/play_screen.h"

#include <utility>

namespace latchkey {
namespace {

constexpr Point hudPosition{318.25, 136};
constexpr Point zoomFramePosition{434.75, 249.4};
constexpr Point soundPanelPosition{399.95, 473.95};
constexpr int secondsBetweenBanners = 600;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

// 75 seconds give "01:15". There is no hours part, so 6000 seconds give "100:00".
std::string clockText(int seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

// The menu sends a game straight here, so the save is loaded here too and not only on the title screen.
void PlayScreen::gameHandler() {
    if (_context.progress.saved()) {
        // This comes before the like panel is set up, which asks the progress whether it has been
        // seen.
        _context.progress.sharedfun();
    }
    if (_context.game.settings.playScreenOpening == PlayScreenOpening::banner) {
        _context.links.showbanner();
    } else if (_context.game.settings.playScreenOpening == PlayScreenOpening::likePanel) {
        setUpLikePanel();
    }
    buildHud();
    startgame();
}

void PlayScreen::setUpLikePanel() {
    const Clip panel = _context.gameMc.child("Fbmc");
    // Both buttons close the panel through this, so following the link also marks it as seen.
    const auto closefun = [this, panel] {
        _context.progress.set("fbseen");
        panel.setVisible(false);
    };
    panel.setVisible(!_context.progress.isSet("fbseen"));
    _context.translate(panel, {"txt"});
    panel.child("Cbtn").onPress(closefun);
    panel.child("Fb_like").onPress([this, closefun] {
        closefun();
        _context.links.openSocialPage();
    });
}

void PlayScreen::buildHud() {
    const Clip& gameMc = _context.gameMc;
    const Links& links = _context.links;
    const Clip hud = gameMc.child("mcGamePlayUiContainer").attach("fGamePlayUI", hudPosition);
    hud.setName("mcGamePlayUI");
    gameMc.child("zoomUI").attach("fgameZoom", zoomFramePosition);
    gameMc.child("zoomUI").setInputEnabled(false);

    links.wireCommonButtons(hud);
    links.wireMoreGames(gameMc.child("PLOX"));
    hud.child("WalkThroughMc").onClick([&links] { links.WalkThroughfun(); });
    hud.child("commentMc").onClick([&links] { links.commentfun(); });
    // Games that open with the like panel send the help button to the walkthrough and leave it
    // untranslated.
    if (_context.game.settings.playScreenOpening == PlayScreenOpening::likePanel) {
        gameMc.child("helpbtn").onPress([&links] { links.WalkThroughfun(); });
    } else {
        gameMc.child("helpbtn").onPress([&links] { links.helpfun(); });
        _context.translate(gameMc, {"helpbtn"});
    }

    hud.child("btnMute").onClick([this] { _context.sound.open(_context.languge); });
    hud.child("pausebut").onPress([this] { pauseGame(); });
    const Clip info = gameMc.child("infrm_btn");
    info.onClick([this, info] {
        info.gotoAndStop(info.currentFrame() == 1 ? 2 : 1);
        if (info.currentFrame() == 2) {
            _context.translate(info, {"inform1"});
        }
    });
}

void PlayScreen::startgame() {
    const Progress& progress = _context.progress;
    // This lets leave() work again for a new play.
    _leaving = false;
    _context.backFrame.clear();

    const Clip soundPanel = _context.gameMc.attach("fgamesoundUI", soundPanelPosition);
    soundPanel.setName("_soundmc");
    _context.sound.init(soundPanel);

    _clock.every(1s, [this] { timerfun(); });
    _context.hud().child("timeText").setText(progress.saved() ? clockText(progress.timeCount()) : "0:0");

    _inventory.hideinventary();
    // The used-up list works on the held items, so it has to follow the loading done in
    // hideinventary().
    _inventory.inerwindowfun();
    _hand.start();
    // The move to the saved label comes last because entering a label runs its handler, and a
    // scene's handler works with the inventory set up above.
    _context.gameMc.gotoAndStop(progress.currentlabel());
}

void PlayScreen::timerfun() {
    if (_pausevar) {
        return;
    }
    _context.progress.countSecond();
    const int seconds = _context.progress.timeCount();
    // The count goes on from the saved time, so banners come at 600, 1200 and so on of total play
    // and not of this sitting.
    if (_context.game.settings.clockBanner && seconds % secondsBetweenBanners == 0) {
        _context.links.showbanner();
    }
    _context.hud().child("timeText").setText(clockText(seconds));
}

void PlayScreen::pauseGame() {
    const Clip panel = _context.gameMc.child("pauseMc");
    _pausevar = true;
    panel.gotoAndStop(2);
    panel.child("resume1").gotoAndStop(2);
    _context.movie.stopAllSounds();
    panel.child("MC").onClick([this] {
        // The pause is lifted before the sound is started again, which pauseGame() had stopped.
        resetpause();
        _context.sound.Soundinit();
    });
}

void PlayScreen::resetpause() {
    _context.gameMc.child("pauseMc").restoreAsDrawn();
    _pausevar = false;
}

void PlayScreen::leave() {
    // Only the first call counts, so a second one during the exit delay cannot schedule another
    // exit.
    if (std::exchange(_leaving, true)) {
        return;
    }
    const Settings& settings = _context.game.settings;
    // This kind of door shuts the play down at once; with the others the clock and the hand go on
    // working until the delay is over.
    if (settings.exitDoorKind == ExitDoorKind::onePassLocked) {
        removel();
        _context.enablefalse();
    }
    _exit.after(settings.exitDelay, [this] {
        // For a onePassLocked door this is the second run, so each step in removel() must bear
        // being repeated.
        removel();
        _context.gameMc.gotoAndStop("cong");
    });
}

void PlayScreen::removel() {
    _context.movie.stopAllSounds();
    _clock.cancel();
    _hand.stop();
    _inventory.endFlight();
    _context.sound.close();
    // Leaving during a pause must lift it, or the next play's clock would stand still.
    resetpause();
    _context.hud().child("btnMute").off(Pointer::click);
    _context.hud().child("pausebut").off(Pointer::press);
}

} // namespace latchkey
