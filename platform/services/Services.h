#pragma once

#include "platform/services/AndroidModel.h"
#include "platform/services/Application.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalNetwork.h"
#include "platform/services/LocalPreloadInterstitials.h"
#include "platform/services/LocalVideoAds.h"
#include "platform/services/LocalZoneInterstitials.h"
#include "platform/services/Screenshots.h"
#include "platform/services/ServiceOptions.h"
#include "platform/services/UrlService.h"

namespace orbitra {

// The platform services the game calls, in their local form: deterministic, set up by scripts
// and tests, and reporting everything they do to the engine's listener. Results reach the game
// through the input queue, in the next frame's input phase. Game code uses them through their
// interfaces (Network, VideoAds, ...); the rest of each local class is for scripts and tests.
// Front ends may plug in the system's web address opener and the renderer's screen capture.
class Services {
public:
    Services(const ServiceOptions& options, ServiceContext context);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Application& application() { return application_; }
    const Application& application() const { return application_; }
    LocalNetwork& network() { return network_; }
    UrlService& urls() { return urls_; }
    Screenshots& screenshots() { return screenshots_; }
    AndroidModel& android() { return android_; }
    LocalVideoAds& videoAds() { return videoAds_; }
    LocalPreloadInterstitials& preloadInterstitials() { return preloadInterstitials_; }
    LocalZoneInterstitials& zoneInterstitials() { return zoneInterstitials_; }
    LocalGameServices& gameServices() { return gameServices_; }
    // The window's advertisement card, for every local advertisement service; none in headless runs.
    void setAdPresenter(AdPresenter* presenter);

private:
    Application application_;
    LocalNetwork network_;
    UrlService urls_;
    Screenshots screenshots_;
    AndroidModel android_;
    LocalVideoAds videoAds_;
    LocalPreloadInterstitials preloadInterstitials_;
    LocalZoneInterstitials zoneInterstitials_;
    LocalGameServices gameServices_;
};

}  // namespace orbitra
