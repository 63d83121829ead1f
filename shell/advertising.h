// The shell's banner and interstitials, on whatever network it is given.
#pragma once

#include "platform/services.h"

namespace latchkey {

class Advertising {
public:
    explicit Advertising(std::unique_ptr<AdNetwork> network) : _network(std::move(network)) {}

    // Starts the network, if the device has it.
    void AdMobExample1();
    // Puts up the banner.
    void mainpageadscallfun();
    void preloadInterstitialAd();
    void showPendingInterstitial();

private:
    std::unique_ptr<AdNetwork> _network;
    // Whether the network has been started.
    bool _admobVar = false;
    // The last message, for a debugger to see.
    std::string _log;
};

} // namespace latchkey
