/*
 * Ties the shell together by hanging scripts on frames of the opening, the waiting clip and the
 * pause overlay. A timer that ticks each second decides when an interstitial is preloaded and when
 * the waiting clip runs; that clip shows the interstitial and ends by raising the pause overlay.
 * The overlay's frame is the shared state: while it is up the count stands still, and its back
 * button preloads again and hides it.
 */
#include "shell/root.h"

#include "shell/data.h"

namespace latchkey {
namespace {

constexpr int secondsBetweenInterstitials = 300;
constexpr int secondsBetweenPreloads = 240;

constexpr int overlayHidden = 1;
constexpr int overlayShown = 2;

constexpr int openingShowsInterstitial = 143;
constexpr int openingEnds = 151;
constexpr int waitingShowsInterstitial = 42;
constexpr int waitingPauses = 49;
constexpr int waitingEnds = 50;

} // namespace

AdMobPushExample::AdMobPushExample(Movie& movie, std::unique_ptr<AdNetwork> network)
    : _movie(movie), _scope(movie), _advertising(std::move(network)), _menu(movie, movie.root().child("gameMc")),
      _pauseMclip(movie.root().child("pauseMclip")), _waitMc(movie.root().child("waitMc")) {
    movie.root().addFrameScript(1, [this] { firstFrame(); });
    scriptOpening();
    scriptWaiting();
    scriptPauseOverlay();
    movie.setKeepAwake(true);
    _scope.onActivate([this] { _movie.setKeepAwake(true); });
    _scope.onDeactivate([this] { deactfun(); });
    _advertising.AdMobExample1();
}

void AdMobPushExample::firstFrame() {
    Data::stageIns = _movie.root();
    Data::timeCount = 0;
    _scope.every(1s, [this] { timerfun(); });
    _advertising.preloadInterstitialAd();
    _advertising.mainpageadscallfun();
    _advertising.AdMobExample1();
}

void AdMobPushExample::scriptOpening() {
    const Clip opening = _movie.root().child("opening");
    for (const int frame : {1, 2}) {
        opening.addFrameScript(frame, [this] { _advertising.preloadInterstitialAd(); });
    }
    opening.addFrameScript(openingShowsInterstitial, [this] {
        if (_menu.ad_val()) {
            _advertising.showPendingInterstitial();
        }
    });
    opening.addFrameScript(openingEnds, [opening] { opening.stop(); });
}

void AdMobPushExample::scriptWaiting() {
    _waitMc.addFrameScript(waitingShowsInterstitial, [this] { _advertising.showPendingInterstitial(); });
    _waitMc.addFrameScript(waitingPauses, [this] { _pauseMclip.gotoAndStop(overlayShown); });
    // Back on frame 1, the clip is ready for the next gotoAndPlay(2) from the timer.
    _waitMc.addFrameScript(waitingEnds, [this] { _waitMc.gotoAndStop(1); });
}

void AdMobPushExample::scriptPauseOverlay() {
    _pauseMclip.addFrameScript(overlayShown, [this] {
        _pauseMclip.child("back_btn").onClick([this] {
            _advertising.preloadInterstitialAd();
            _pauseMclip.gotoAndStop(overlayHidden);
        });
    });
}

void AdMobPushExample::timerfun() {
    // Time under the overlay doesn't count, whether the waiting clip or a deactivation raised it.
    if (_pauseMclip.currentFrame() != overlayHidden) {
        return;
    }
    ++Data::timeCount;
    // The interstitial is tested first, so it wins when both periods meet. Preloads come at 240,
    // 480 and 720 seconds and interstitials at 300, 600 and 900; at 1200, which both divide, only
    // the waiting clip starts.
    if (Data::timeCount % secondsBetweenInterstitials == 0) {
        _waitMc.gotoAndPlay(2);
    } else if (Data::timeCount % secondsBetweenPreloads == 0) {
        _advertising.preloadInterstitialAd();
    }
}

void AdMobPushExample::deactfun() {
    _movie.stopAllSounds();
    // Activation restores only the keep-awake setting; the overlay stays until the player taps its
    // back button.
    _pauseMclip.gotoAndStop(overlayShown);
    _movie.setKeepAwake(false);
}

} // namespace latchkey
