#pragma once

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

// Adaptor of the preload interstitial service: the first source of the run-end interstitial and
// of the two reward buttons, falling back into the video flows of the game controller.
class PreloadAds : public Behaviour {
public:
    static constexpr const char* kTypeName = "PreloadAds";
    static void reflect(ClassBuilder<PreloadAds>& b) {
        b.operation("LoadInterstitial", &PreloadAds::LoadInterstitial)
            .operation("showInterstitial", &PreloadAds::showInterstitial);
    }

    void start() override;

    void LoadInterstitial();
    void showInterstitial();
    void PlayAdForDiamond(int32_t x);
};

}  // namespace orbitra::game
