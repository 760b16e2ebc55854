#pragma once

#include <functional>
#include <string>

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

}  // namespace orbitra
