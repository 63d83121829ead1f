/*
 * Opens the outside pages that a game's buttons lead to and asks the portal for banners. Addresses
 * come from the publisher's tables, looked up by the game's number, and leave through the movie's
 * openLink. The wire functions put handlers on clips that call back into this object, so it must
 * stay in place for as long as those buttons can be pressed.
 */
#include "engine/links.h"

#include "settings/publisher.h"

namespace latchkey {
namespace {

// Games count from 1 and the table from 0, so game 1 reads entry 0.
const publisher::PortalEntry& portalEntryOf(const Game& game) {
    return publisher::portal.at(game.number - 1);
}

const publisher::GameSettings& settingsOf(const Game& game) {
    return publisher::games.at(game.number - 1);
}

} // namespace

Links::Links(Movie& movie, const Game& game)
    : _movie(movie), _game(game),
      _banners(movie.portal().connect(settingsOf(game).portalGameKey, publisher::publisherId, movie.root())) {
    using enum BannerService::Event;
    for (const auto event : {bannerClosed, bannerStarted, bannerReceived, runningLocal, apiNotLoaded}) {
        _banners->on(event, [] {});
    }
    _banners->setDebugOutput(true);
    if (game.settings.startupBanner) {
        // This goes through _banners, which the initialiser list has already connected.
        showbanner();
    }
}

void Links::showbanner() const {
    _banners->showBanner("game");
}

// The parent must hold all five buttons by these names, as each is looked up without a check.
void Links::wireCommonButtons(const Clip& parent) const {
    wireDeveloperPage(parent.child("android"));
    wireMoreGames(parent.child("ploxgamesbtn"));
    parent.child("google_btn").onPress([this] { _movie.openLink(publisher::sharePage + Game_url()); });
    parent.child("facebook_btn").onPress([this] {
        _movie.openLink(publisher::sharerPage, {{"u", Game_url()}, {"t", _game.Game_Name}});
    });
    parent.child("twitter_btn").onPress([this] { _movie.openLink(publisher::statusPage, {{"status", Game_url()}}); });
}

void Links::wireMoreGames(const Clip& button) const {
    button.onPress([this] { moregameclickfun(); });
}

void Links::wireDeveloperPage(const Clip& button) const {
    button.onClick([this] { _movie.openLink(publisher::developerPage); });
}

void Links::moregameclickfun() const {
    _movie.openLink(publisher::moreGamesPage);
}

// The play screen's help button comes here, except in games that open with the like panel, where
// it goes to WalkThroughfun().
void Links::helpfun() const {
    _movie.openLink(portalEntryOf(_game).article());
}

void Links::WalkThroughfun() const {
    _movie.openLink(portalEntryOf(_game).walkthroughPage());
}

void Links::commentfun() const {
    _movie.openLink(publisher::commentPage);
}

void Links::openSocialPage() const {
    _movie.openLink(publisher::socialPage);
}

void Links::openSkipPage(int puzzle, SkipLink link) const {
    if (link == SkipLink::moreGames) {
        moregameclickfun();
    } else {
        // Puzzle 61 takes the first skip page and any other number the second, which serves 62.
        _movie.openLink(settingsOf(_game).skipPages.at(puzzle == 61 ? 0 : 1).playPage());
    }
}

void Links::openPromotedApp(int button) const {
    _movie.openLink(publisher::appPage + std::string(settingsOf(_game).promotion.at(button - 1)));
}

std::string Links::Game_url() const {
    return portalEntryOf(_game).playPage();
}

} // namespace latchkey
