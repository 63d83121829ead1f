/*
 * Answers advertising requests locally. The portal's service replies to a banner request by
 * calling its runningLocal handler at once. HouseAds attaches cards from the package's library,
 * picks their frames in turn and reports events through delayed handlers. Both note requests in
 * the journal.
 */
#include "platform/stand_ins.h"

#include "platform/stage.h"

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
    : _stage(movie.stage()), _root(movie.root()), _scope(movie), _journal(std::move(journal)), _supported(supported) {
    // As a network's banner changes with the page, ours changes whenever it would name the game just opened.
    _scope.onPackageLoaded([this] {
        // The new package is already in front here, so a match means that the banner now
        // advertises the open game.
        if (_banner && _banner.currentFrame() == frameInFront(_banner)) {
            refreshBanner();
        }
    });
}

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
    // Showing uses up the preload, so another interstitial needs another loadInterstitial.
    if (!std::exchange(_ready, false)) {
        return;
    }
    _journal("ad interstitial");
    // Clears a card that was never closed, so two do not lie on top of each other.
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
    if (!card) {
        return;
    }
    const int skipped = frameInFront(card);
    int frame = 0;
    do {
        // Banner and interstitial share the counter. With four frames the order is 2, 3, 4, 1; if
        // 3 is to be skipped, 4 follows 2. A card with one frame shows it regardless, or the loop
        // would not end.
        frame = ++_cardsShown % card.totalFrames() + 1;
    } while (frame == skipped && card.totalFrames() > 1);
    card.gotoAndStop(frame);
}

int HouseAds::frameInFront(const Clip& card) const {
    const Movie* front = _stage.front();
    return front == nullptr ? 0 : card.frameOf(front->name());
}

// As from a real network, an event arrives in a later turn.
void HouseAds::raise(Event event) {
    _scope.after(1ms, [this, event] {
        // The handler is looked up on delivery, so one registered just after the request still
        // gets the event. With none, the event is dropped.
        if (const Handler& handler = _handlers[event]) {
            handler({});
        }
    });
}

} // namespace latchkey
