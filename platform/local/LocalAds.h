#pragma once

// The advertisement services in their local form, as a script or test sets them up, or as a
// person watches them on a window's advertisement card. Every call is reported to the engine's
// listener as adCalled(network, ...), network "video", "preload" or "zone".

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ServiceContext.h"
#include "orbitra/Services.h"

namespace orbitra {

// What a full-screen advertisement card shows.
struct AdCardRequest {
    // The service showing it ("video", "preload", "zone") and the video placement, if any.
    std::string service;
    std::string placement;
    // Whether the viewer may skip it before its countdown ends.
    bool skippable = false;
};

// Shows the local advertisement card in a window front end: a countdown, a skip button when
// skippable, then `done(skipped)`. Without a presenter (headless runs) the local services answer
// at once, as their script set them up.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void present(const AdCardRequest& request, std::function<void(bool skipped)> done) = 0;
};

// Video advertisements as a script or test sets them up, or as a person watches them on the
// window's advertisement card. No placement is ready until set so;
// a show delivers the result set for shows (finished unless set otherwise) through the input
// queue, so the game hears of it in the next frame's input phase, never during the show. A
// placement that is not ready, or unknown, fails. Showing changes no readiness.
//
// Shows, results and settings are reported as adCalled("video", ...); readiness queries are not,
// as the game may ask every frame.
class LocalVideoAds : public VideoAds {
public:
    explicit LocalVideoAds(ServiceContext context) : context_(context) {}

    bool isReady(std::string_view placement) const override;
    using VideoAds::show;
    void show(std::string_view placement, VideoResultHandler onResult) override;

    // Throws EngineError for a placement other than "rewardedVideo" and "video".
    void setReady(std::string_view placement, bool ready);
    // The result of the shows from now on.
    void setResult(VideoResult result);
    // A window's card: a show of a ready placement presents it, and the result is what the viewer
    // did (finished, or skipped where the placement allows it) rather than the scripted one.
    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }

private:
    // The placement a viewer may skip; "rewardedVideo" must be watched to the end.
    static constexpr std::string_view kSkippablePlacement = "video";
    void deliverResult(std::string_view placement, VideoResult result, VideoResultHandler onResult);

    ServiceContext context_;
    // Readiness by placement; these are all the placements there are.
    std::map<std::string, bool, std::less<>> ready_{{"rewardedVideo", false}, {"video", false}};
    VideoResult result_ = VideoResult::Finished;
    AdPresenter* presenter_ = nullptr;
};

// Preloaded interstitials as a script or test sets them up. isPreloaded() answers what was set
// (false until then); neither preload() nor show() changes the answer, so a run shows exactly
// what its script allows. Every call is reported as adCalled("preload", ...), the key only as
// "***" and its length, and the key itself is not kept. Preloading or showing before
// initialise(), or initialising without a key, is warned about.
class LocalPreloadInterstitials : public PreloadInterstitials {
public:
    explicit LocalPreloadInterstitials(ServiceContext context) : context_(context) {}

    void setKey(std::string_view key) override;
    void initialise() override;
    void preload() override;
    bool isPreloaded() const override { return preloaded_; }
    void show() override;

    void setPreloaded(bool preloaded);
    // A window's card, presented for every show made while something is preloaded.
    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    bool initialised() const { return initialised_; }
    // Shows made while something was preloaded.
    int adsShown() const { return shows_; }

private:
    void warnUnlessInitialised(std::string_view op) const;

    ServiceContext context_;
    bool hasKey_ = false;
    bool initialised_ = false;
    bool preloaded_ = false;
    int shows_ = 0;
    AdPresenter* presenter_ = nullptr;
};

// Zone interstitials as a script or test drives them. deliver() makes a new ad (the next id,
// for the zone last requested, else the first configured) and expire() ends the last delivered
// one; the current handler hears of either in the next frame's input phase. The handler is
// looked up then, not when the ad was made, so an adaptor replaced or released meanwhile is
// never called. Showing an ad records it; the same ad may be shown again. Every call is
// reported as adCalled("zone", ...).
class LocalZoneInterstitials : public ZoneInterstitials {
public:
    explicit LocalZoneInterstitials(ServiceContext context) : context_(context) {}

    void configure(std::string_view appId, const ZoneOptions& options,
                   const std::vector<std::string>& zoneIds) override;
    Registration setHandlers(ZoneAdHandler onDelivered, ZoneAdHandler onExpired) override;
    void releaseHandlers(Registration registration) override;
    void request(std::string_view zoneId) override;
    void show(const ZoneAd& ad) override;

    // Throw EngineError when there is no zone to deliver for, or no delivered ad to expire.
    std::shared_ptr<const ZoneAd> deliver();
    void expire();

    // A window's card, presented for every show; with one, every request is filled at once.
    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }

    // The ids of the ads shown, in order.
    const std::vector<int>& shown() const { return shown_; }

private:
    enum class Notice { Delivered, Expired };
    // Hands the ad, in the next frame's input phase, to whichever handler is current then.
    void notify(Notice notice, std::shared_ptr<const ZoneAd> ad);
    static std::string describe(const ZoneAd& ad);

    ServiceContext context_;
    std::vector<std::string> zoneIds_;
    std::string requestedZone_;
    ZoneAdHandler onDelivered_;
    ZoneAdHandler onExpired_;
    Registration registration_ = 0;
    int lastId_ = 0;
    AdPresenter* presenter_ = nullptr;
    std::shared_ptr<const ZoneAd> lastDelivered_;
    std::vector<int> shown_;
};

}  // namespace orbitra
