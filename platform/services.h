// The narrow doors through which the app reaches the world outside it.
#pragma once

#include "platform/clip.h"
#include "platform/package.h"

namespace latchkey {

struct Sound {
    std::string name;
    Bytes ogg;
};

// Plays any number of effects and one music loop. Volumes run from 0 to `loudest`.
class Speaker {
public:
    static constexpr double loudest = 1.25;

    virtual ~Speaker() = default;
    virtual void playEffect(const Sound& sound, double volume) = 0;
    virtual void playMusic(const Sound& sound, double volume) = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual void stopAll() = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual void setKeepAwake(bool awake) = 0;
    virtual void openInBrowser(const std::string& url) = 0;
};

// One game's connection to a web game portal's banner service.
class BannerService {
public:
    enum class Event { bannerClosed, bannerStarted, bannerReceived, runningLocal, apiNotLoaded };

    virtual ~BannerService() = default;
    virtual void on(Event event, Action handler) = 0;
    virtual void setDebugOutput(bool on) = 0;
    virtual void showBanner(std::string_view placement) = 0;
};

class Portal {
public:
    virtual ~Portal() = default;
    virtual std::unique_ptr<BannerService> connect(std::string_view gameKey, std::string_view publisherId, Clip root) = 0;
};

// A mobile advertising network.
class AdNetwork {
public:
    enum class Event {
        failedToReceive,
        received,
        screenPresented,
        screenDismissed,
        leftApplication,
        rewardedVideoClosed,
        rewardedVideoOpened,
        rewardedVideoStarted,
        rewardedVideoRewarded
    };
    struct Reward {
        int amount = 0;
        std::string type;
    };
    using Handler = std::function<void(const Reward&)>;

    virtual ~AdNetwork() = default;
    virtual bool supported() const = 0;
    virtual void initialise(std::string_view bannerUnit) = 0;
    // An event has one handler; this replaces it.
    virtual void on(Event event, Handler handler) = 0;
    virtual void showBannerTopCentre() = 0;
    virtual void refreshBanner() = 0;
    virtual void removeBanner() = 0;
    // May throw.
    virtual void loadInterstitial(std::string_view unit) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
};

// Is told what the stand-in services were asked for, in a word or two.
using Journal = std::function<void(const std::string& entry)>;

struct Services {
    Speaker& speaker;
    Device& device;
    Portal& portal;
    std::filesystem::path packageFolder;
    std::filesystem::path saveFolder;
};

} // namespace latchkey
