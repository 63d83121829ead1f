/*
 * Runs the screens before play: the intro, the start screen with its language choice, and the
 * instructions. The intro's last frame leads to "start"; from there a new game goes through "inst"
 * to "game", while a continued one goes straight to "game". The chosen language lives in the
 * context, which the captions are translated from, and is also written to the save store.
 */
#include "engine/title_screens.h"

namespace latchkey {
namespace {

constexpr Point confirmBoxPosition{404, 213};
constexpr int languageCount = LanguageArray.size();

} // namespace

void TitleScreens::addHandler() {
    if (_context.game.settings.introBanner) {
        _context.links.showbanner();
    }
    _context.links.wireMoreGames(_context.gameMc.child("PLOX"));
    const Clip intro = _context.gameMc.child("mcContinue");
    intro.addFrameScript(intro.totalFrames(), [this] {
        if (_context.game.settings.introEndBanner) {
            _context.links.showbanner();
        }
        _context.gameMc.gotoAndStop("start");
    });
}

void TitleScreens::startHandler() {
    const Clip& gameMc = _context.gameMc;
    // Each visit attaches a new box, which beginNewGame and continueGame remove again before they
    // leave the screen.
    _confirmBox = gameMc.attach("fgameIndicationUI", confirmBoxPosition);
    _confirmBox.setName("mc_Indication");
    _confirmBox.setVisible(false);
    _confirmBox.child("btnPlay").onPress([this] { beginNewGame(); });
    _confirmBox.child("btnContinue").onPress([this] { continueGame(); });

    // The children are shut out so that a press lands on the button itself and not on a clip
    // inside it.
    gameMc.child("btnPlay").setMouseChildren(false);
    gameMc.child("btnPlay").onPress([this] { btnPlayclickfun(); });
    gameMc.child("btnContinue").setVisible(_context.progress.saved());
    gameMc.child("btnContinue").onPress([this] { continueGame(); });
    _context.links.wireCommonButtons(gameMc);
    _context.links.wireMoreGames(gameMc.child("mcMoreGames"));
    LangFun();
}

void TitleScreens::instHandler() {
    const Clip& gameMc = _context.gameMc;
    // A new game has just emptied the store through startOver, so the language has to be written
    // again here.
    storeLanguage();
    _context.translate(gameMc, {"backbtn", "inst1", "inst2"});
    gameMc.child("backbtn").setMouseChildren(false);
    gameMc.child("backbtn").onPress([gameMc] { gameMc.gotoAndStop("game"); });
    _context.links.wireCommonButtons(gameMc);
}

void TitleScreens::btnPlayclickfun() {
    // The question is asked only when there is a saved game to lose.
    if (_context.progress.saved()) {
        _confirmBox.setVisible(true);
    } else {
        beginNewGame();
    }
}

void TitleScreens::beginNewGame() {
    _confirmBox.remove();
    // The store is cleared only at this point, so opening the confirm box does not yet cost the
    // player the saved game.
    _context.progress.startOver();
    _context.gameMc.gotoAndStop("inst");
}

void TitleScreens::continueGame() {
    _confirmBox.remove();
    _context.gameMc.gotoAndStop("game");
}

void TitleScreens::LangFun() {
    for (int number = 1; number <= languageCount; ++number) {
        _context.gameMc.child("mcLang").child("l", number).onClick([this, number] {
            // The language is switched before it is stored, because storeLanguage writes whatever
            // the context holds.
            showLanguage(number);
            storeLanguage();
        });
    }
    _context.gameMc.child("Titlecontinue").onClick([this] { Titlecontinuefun(); });
    // The first language is selected at each visit, whatever the store holds, and is not written
    // until a later step calls storeLanguage.
    showLanguage(1);
}

void TitleScreens::showLanguage(int number) {
    // Languages count from 1 and the array from 0, so number 3 reads entry 2. Its button goes to
    // frame 2, the others to frame 1, and "Titlecontinue" to frame 3.
    _context.languge = LanguageArray.at(number - 1);
    for (int button = 1; button <= languageCount; ++button) {
        _context.gameMc.child("mcLang").child("l", button).gotoAndStop(button == number ? 2 : 1);
    }
    _context.gameMc.child("Titlecontinue").gotoAndStop(number);
}

void TitleScreens::Titlecontinuefun() {
    _context.gameMc.child("mcLang").setVisible(false);
    _context.gameMc.child("Titlecontinue").setVisible(false);
    storeLanguage();
    // The box is still hidden here, but its captions must be ready before btnPlayclickfun shows
    // it.
    _context.translate(_confirmBox, {"lang1", "btnContinue", "btnPlay"});
    _context.translate(_context.gameMc, {"btnContinue", "btnPlay", "mcMoreGames"});
}

void TitleScreens::storeLanguage() {
    _context.progress.store().set("languge", _context.languge);
}

} // namespace latchkey
