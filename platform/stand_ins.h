// Our own stand-ins for an advertising network and a portal's banner service. Neither touches a network.
#pragma once

#include "platform/movie.h"
#include "platform/scope.h"

namespace latchkey {

// Says that it runs locally, and shows nothing.
class LocalPortal : public Portal {
public:
    explicit LocalPortal(Journal journal) : _journal(std::move(journal)) {}
    std::unique_ptr<BannerService> connect(std::string_view gameKey, std::string_view publisherId, Clip root) override;

private:
    Journal _journal;
};

// Shows cards for the collection's own games, in turn. They are the library symbols "houseBanner" and "houseCard" of the
// given package, and go into its root's "adBannerLayer" and "adLayer". A card's frame labelled with a package's name
// advertises that package, and is passed over while the package is in front.
class HouseAds : public AdNetwork {
public:
    HouseAds(Movie& movie, bool supported, Journal journal);

    bool supported() const override { return _supported; }
    void initialise(std::string_view) override { _initialised = _supported; }
    void on(Event event, Handler handler) override { _handlers[event] = std::move(handler); }
    void showBannerTopCentre() override;
    void refreshBanner() override;
    void removeBanner() override { _banner.remove(); }
    void loadInterstitial(std::string_view unit) override;
    bool interstitialReady() const override { return _ready; }
    void showInterstitial() override;

private:
    void showNextGame(const Clip& card);
    // 0 if the card has no frame for the package in front.
    int frameInFront(const Clip& card) const;
    void raise(Event event);

    Stage& _stage;
    Clip _root;
    Scope _scope;
    Journal _journal;
    bool _supported;
    bool _initialised = false;
    bool _ready = false;
    int _cardsShown = 0;
    Clip _banner;
    Clip _interstitial;
    std::map<Event, Handler> _handlers;
};

} // namespace latchkey
