/*
 * Drives an ad network through its interface: start it, put up a banner, and load then show an
 * interstitial. The banner waits for a successful start, while the interstitial depends only on
 * what the network reports. Outcomes end up as text in _log.
 */
#include "shell/advertising.h"

#include "settings/publisher.h"

namespace latchkey {

void Advertising::AdMobExample1() {
    if (!_network->supported()) {
        _log = "AdMob won't work on this platform!";
        return;
    }
    // Set only past the platform check, so that the banner call does nothing on a device without
    // the network.
    _admobVar = true;
    _network->initialise(publisher::bannerUnit);

    using enum AdNetwork::Event;
    using Reward = AdNetwork::Reward;
    for (const auto event : {failedToReceive, received, screenPresented, screenDismissed, leftApplication}) {
        _network->on(event, [](const Reward&) {});
    }
    // These handlers keep a pointer to this object, so it must not be moved or destroyed while the
    // network can still call them.
    _network->on(rewardedVideoClosed, [this](const Reward&) { _log = "Rewarded video closed."; });
    _network->on(rewardedVideoOpened, [this](const Reward&) { _log = "Rewarded video opened."; });
    _network->on(rewardedVideoStarted, [this](const Reward&) { _log = "Rewarded video started."; });
    _network->on(rewardedVideoRewarded, [this](const Reward& reward) {
        _log = "Reward amount " + std::to_string(reward.amount) + " won for type " + reward.type;
    });
    _log = "initializing AdMob...";
}

void Advertising::mainpageadscallfun() {
    if (_admobVar) {
        // The old banner is taken down first, so the method can be called again for each page.
        _network->removeBanner();
        _network->refreshBanner();
        _network->showBannerTopCentre();
    }
}

void Advertising::preloadInterstitialAd() {
    try {
        _network->loadInterstitial(publisher::interstitialUnit);
    } catch (const std::exception& refusal) {
        _log = refusal.what();
    }
}

void Advertising::showPendingInterstitial() {
    if (_network->interstitialReady()) {
        _network->showInterstitial();
    }
}

} // namespace latchkey
