// A game's link buttons and its requests to the portal's banner service.
#pragma once

#include "engine/game.h"
#include "platform/movie.h"

namespace latchkey {

class Links {
public:
    // Connects to the banner service.
    Links(Movie& movie, const Game& game);

    void showbanner() const;

    // The five buttons that the title, the instructions and the heads-up display all have.
    void wireCommonButtons(const Clip& parent) const;
    void wireMoreGames(const Clip& button) const;
    void wireDeveloperPage(const Clip& button) const;

    void moregameclickfun() const;
    void helpfun() const;
    void WalkThroughfun() const;
    void commentfun() const;
    void openSocialPage() const;
    void openSkipPage(int puzzle, SkipLink link) const;
    // `button` counts from 1.
    void openPromotedApp(int button) const;

private:
    std::string Game_url() const;

    Movie& _movie;
    const Game& _game;
    std::unique_ptr<BannerService> _banners;
};

} // namespace latchkey
