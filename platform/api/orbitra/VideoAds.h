#pragma once

#include <functional>
#include <string_view>

namespace orbitra {

// How a video advertisement ended.
enum class VideoResult { Failed, Skipped, Finished };

constexpr std::string_view videoResultName(VideoResult result) {
    switch (result) {
        case VideoResult::Failed: return "failed";
        case VideoResult::Skipped: return "skipped";
        case VideoResult::Finished: return "finished";
    }
    return "unknown";
}

using VideoResultHandler = std::function<void(VideoResult)>;

// Video advertisements shown at named placements ("rewardedVideo", "video").
class VideoAds {
public:
    virtual ~VideoAds() = default;
    virtual bool isReady(std::string_view placement) const = 0;
    // Shows the placement's video; exactly one result reaches the handler, on a later frame.
    virtual void show(std::string_view placement, VideoResultHandler onResult) = 0;
    void show(std::string_view placement) { show(placement, nullptr); }
};

}  // namespace orbitra
