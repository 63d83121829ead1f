#include "platform/stand_ins.h"

#include <utility>

namespace latchkey {
namespace {

class LocalBannerService : public BannerService {
public:
    explicit LocalBannerService(Journal journal) : _journal(std::move(journal)) {}

    void on(Event event, Action handler) override { _handlers[event] = std::move(handler); }
    void setDebugOutput(bool) override {}
    void showBanner(std::string_view) override {
        _journal("banner");
        if (const Action& runningLocal = _handlers[Event::runningLocal]) {
            runningLocal();
        }
    }

private:
    Journal _journal;
    std::map<Event, Action> _handlers;
};

} // namespace

std::unique_ptr<BannerService> LocalPortal::connect(std::string_view, std::string_view, Clip) {
    return std::make_unique<LocalBannerService>(_journal);
}

HouseAds::HouseAds(Movie& movie, bool supported, Journal journal)
    : _root(movie.root()), _scope(movie), _journal(std::move(journal)), _supported(supported) {}

void HouseAds::showBannerTopCentre() {
    _journal("ad banner");
    _banner = _root.child("adBannerLayer").attach("houseBanner");
    _banner.setInputEnabled(false);
    showNextGame(_banner);
    raise(Event::received);
}

void HouseAds::refreshBanner() {
    showNextGame(_banner);
}

void HouseAds::loadInterstitial(std::string_view) {
    if (!_initialised) {
        throw std::runtime_error("advertising has not been initialised");
    }
    _journal("ad preload");
    _ready = true;
    raise(Event::received);
}

void HouseAds::showInterstitial() {
    if (!std::exchange(_ready, false)) {
        return;
    }
    _journal("ad interstitial");
    _interstitial.remove();
    _interstitial = _root.child("adLayer").attach("houseCard");
    showNextGame(_interstitial);
    _interstitial.child("adClose").onClick([this] {
        _interstitial.remove();
        raise(Event::screenDismissed);
    });
    raise(Event::screenPresented);
}

void HouseAds::showNextGame(const Clip& card) {
    if (card) {
        card.gotoAndStop(++_cardsShown % card.totalFrames() + 1);
    }
}

// As from a real network, an event arrives in a later turn.
void HouseAds::raise(Event event) {
    _scope.after(1ms, [this, event] {
        if (const Handler& handler = _handlers[event]) {
            handler({});
        }
    });
}

} // namespace latchkey
