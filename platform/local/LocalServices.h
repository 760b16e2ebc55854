#pragma once

// The platform services in their local form, as one set the runner, the window, the tools and the
// tests give the engine.

#include <filesystem>

#include "engine/ServiceContext.h"
#include "local/AndroidModel.h"
#include "local/LocalAds.h"
#include "local/LocalApplication.h"
#include "local/LocalHaptics.h"
#include "local/LocalScreenshots.h"
#include "local/LocalWebPages.h"
#include "orbitra/Services.h"

namespace orbitra {

// How the local services start.
struct ServiceOptions {
    // The persistent data folder; screenshots are written here. Empty: there is none.
    std::filesystem::path dataFolder{};
    // Makes the game take its Android paths, against the Android bridge model (headless runs).
    bool androidDevice = false;
};

// Deterministic, set up by scripts and tests, and reporting everything they do to the engine's
// listener. Results reach the game through the input queue, in the next frame's input phase.
// Game code uses them through their interfaces (Network, VideoAds, ...); the rest of each local
// class is for scripts and tests. Front ends may plug in the system's web address opener, the
// renderer's screen capture, the window's advertisement card and the device's vibrator.
class LocalServices : public Services {
public:
    LocalServices(const ServiceOptions& options, ServiceContext context);
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    LocalApplication& application() override { return application_; }
    LocalNetwork& network() override { return network_; }
    LocalWebPages& webPages() override { return webPages_; }
    LocalScreenshots& screenshots() override { return screenshots_; }
    AndroidModel& android() override { return android_; }
    LocalVideoAds& videoAds() override { return videoAds_; }
    LocalPreloadInterstitials& preloadInterstitials() override { return preloadInterstitials_; }
    LocalZoneInterstitials& zoneInterstitials() override { return zoneInterstitials_; }
    LocalGameServices& gameServices() override { return gameServices_; }
    LocalHaptics& haptics() override { return haptics_; }
    // The window's advertisement card, for every local advertisement service; none in headless runs.
    void setAdPresenter(AdPresenter* presenter);

private:
    LocalApplication application_;
    LocalNetwork network_;
    LocalWebPages webPages_;
    LocalScreenshots screenshots_;
    AndroidModel android_;
    LocalVideoAds videoAds_;
    LocalPreloadInterstitials preloadInterstitials_;
    LocalZoneInterstitials zoneInterstitials_;
    LocalGameServices gameServices_;
    LocalHaptics haptics_;
};

}  // namespace orbitra
