#pragma once

#include "orbitra/Services.h"
#include "services/AndroidModel.h"
#include "services/Application.h"
#include "services/LocalGameServices.h"
#include "services/LocalNetwork.h"
#include "services/LocalPreloadInterstitials.h"
#include "services/LocalVideoAds.h"
#include "services/LocalZoneInterstitials.h"
#include "services/Screenshots.h"
#include "services/ServiceOptions.h"
#include "services/UrlService.h"

namespace orbitra {

// The platform services the game calls, in their local form: deterministic, set up by scripts
// and tests, and reporting everything they do to the engine's listener. Results reach the game
// through the input queue, in the next frame's input phase. Game code uses them through their
// interfaces (Network, VideoAds, ...); the rest of each local class is for scripts and tests.
// Front ends may plug in the system's web address opener and the renderer's screen capture.
class LocalServices : public Services {
public:
    LocalServices(const ServiceOptions& options, ServiceContext context);
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    Application& application() { return application_; }
    const Application& application() const { return application_; }
    LocalNetwork& network() override { return network_; }
    UrlService& urls() { return urls_; }
    Screenshots& screenshots() { return screenshots_; }
    AndroidModel& android() override { return android_; }
    LocalVideoAds& videoAds() override { return videoAds_; }
    LocalPreloadInterstitials& preloadInterstitials() override { return preloadInterstitials_; }
    LocalZoneInterstitials& zoneInterstitials() override { return zoneInterstitials_; }
    LocalGameServices& gameServices() override { return gameServices_; }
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
