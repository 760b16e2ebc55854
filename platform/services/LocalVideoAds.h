#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "services/AdPresenter.h"
#include "services/ServiceContext.h"
#include "orbitra/VideoAds.h"

namespace orbitra {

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

}  // namespace orbitra
