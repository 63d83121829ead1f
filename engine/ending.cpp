/*
 * Builds the ending screen from the game's ending setting and the time played. The stars must be
 * read before the progress is wiped, which happens as soon as the screen is up. The button
 * handlers keep a reference to the context, so it must outlive them.
 */
#include "engine/ending.h"

namespace latchkey {
namespace {

constexpr Point panelPosition{392.35, 242.4};
// A play that takes no longer than one of these earns a further star for each.
constexpr std::array starLimits{900, 960, 1020, 1080};
constexpr int promotedApps = 3;

void setUpPromotion(GameContext& context) {
    const Clip panel = context.gameMc.child("anMc");
    context.translate(panel, {"txt1"});
    panel.child("btnClose").onPress([&context, panel] {
        panel.setVisible(false);
        if (context.game.settings.ending == Ending::promotionWithBannerOnClose) {
            context.links.showbanner();
        }
    });
    for (int button = 1; button <= promotedApps; ++button) {
        panel.child("linkbtn", button).onPress([&context, button] {
            context.links.showbanner();
            context.links.openPromotedApp(button);
        });
    }
}

} // namespace

// Counts the limits that the time keeps: 900 s keeps all four and gives 5 stars, 1000 s keeps 1020
// and 1080 and gives 3, and 1081 s gives 1.
int starsFor(int seconds) {
    return 1 + static_cast<int>(std::ranges::count_if(starLimits, [seconds](int limit) { return seconds <= limit; }));
}

void congHandler(GameContext& context) {
    const Ending ending = context.game.settings.ending;
    // With promotionWithBannerOnClose the banner waits for the panel's close button.
    if (ending != Ending::plain && ending != Ending::promotionWithBannerOnClose) {
        context.links.showbanner();
    }
    if (ending != Ending::plain && ending != Ending::banner) {
        setUpPromotion(context);
    }

    const Clip panel = context.gameMc.child("congUI").attach("fgameCong", panelPosition);
    panel.child("starMc").gotoAndStop(starsFor(context.progress.timeCount()));
    context.translate(panel, {"achivetxt1", "achivetxt2", "achivetxt3"});
    context.links.wireDeveloperPage(panel.child("android"));
    panel.child("playagnbtn").onClick([&context] {
        context.progress.startOver();
        context.gameMc.gotoAndStop("start");
    });

    context.enabletrue();
    context.movie.stopAllSounds();
    // Wiped at once and not only by the play again button, so a finished game is not resumed if
    // the player leaves from here.
    context.progress.startOver();
}

} // namespace latchkey
