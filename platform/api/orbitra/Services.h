#pragma once

// The platform services as game code calls them: interfaces only, so that each platform (the
// local ones of the runner and the window, the web's, a phone's) supplies its own. Results reach
// the game through the engine's input queue, in the next frame's input phase.

#include "orbitra/AndroidBridge.h"
#include "orbitra/GameServices.h"
#include "orbitra/Network.h"
#include "orbitra/PreloadInterstitials.h"
#include "orbitra/VideoAds.h"
#include "orbitra/ZoneInterstitials.h"

namespace orbitra {

class Services {
public:
    virtual ~Services() = default;
    virtual Network& network() = 0;
    virtual AndroidBridge& android() = 0;
    virtual VideoAds& videoAds() = 0;
    virtual PreloadInterstitials& preloadInterstitials() = 0;
    virtual ZoneInterstitials& zoneInterstitials() = 0;
    virtual GameServices& gameServices() = 0;
};

}  // namespace orbitra
