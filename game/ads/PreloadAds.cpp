// PreloadAds: the preloaded interstitial goes first; without one, the run-end interstitial and
// the reward buttons fall back into the controller's video flows.

#include "ads/PreloadAds.h"

#include "GameConfig.h"
#include "flow/gameManager.h"
#include "orbitra/BuildConfig.h"
#include "orbitra/Services.h"

namespace orbitra::game {

namespace {

PreloadInterstitials& interstitials(const Behaviour& from) { return from.services().preloadInterstitials(); }

}  // namespace

// Runs with every scene load; the key goes straight to the service and nowhere else.
void PreloadAds::start() {
    PreloadInterstitials& service = interstitials(*this);
    service.setKey(buildConfig().secret(configKey::kPreloadKey).reveal());
    service.initialise();
    LoadInterstitial();
}

void PreloadAds::LoadInterstitial() { interstitials(*this).preload(); }

void PreloadAds::showInterstitial() {
    PreloadInterstitials& service = interstitials(*this);
    if (service.isPreloaded()) {
        service.show();
    } else {
        sceneInstance<gameManager>().justShowAAdd();
    }
}

// The grant comes with the show: the service never says how the viewer left the interstitial.
// Only the two rewards on offer have a video to fall back on; any other amount is dropped.
void PreloadAds::PlayAdForDiamond(int32_t x) {
    PreloadInterstitials& service = interstitials(*this);
    if (service.isPreloaded()) {
        service.show();
        sceneInstance<gameManager>().GiveDiamondToPlayer(x);
    } else if (x == 2) {
        sceneInstance<gameManager>().ShowSkippable2diamomnd();
    } else if (x == 6) {
        sceneInstance<gameManager>().ShowRewardedAd();
    }
}

}  // namespace orbitra::game
