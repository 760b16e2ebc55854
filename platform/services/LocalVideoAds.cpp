/*
 * Plays out video advertisements with no ad provider behind them: a show is reported, its outcome
 * is chosen, and the handler hears of it later through the input queue. With a presenter set and
 * the placement ready, the viewer's action decides the outcome; otherwise the readiness map and
 * the preset result do.
 */
#include "services/LocalVideoAds.h"

#include <string>

#include "orbitra/EngineError.h"
#include "engine/EngineListener.h"

namespace orbitra {

bool LocalVideoAds::isReady(std::string_view placement) const {
    const auto found = ready_.find(placement);
    return found != ready_.end() && found->second;
}

void LocalVideoAds::show(std::string_view placement, VideoResultHandler onResult) {
    context_.trace().adCalled("video", "show", placement);
    // An unknown placement only adds a warning here. It is never ready, so the code below still
    // delivers Failed and the handler gets its answer.
    if (!ready_.contains(placement)) {
        context_.trace().warning("no video placement '" + std::string(placement) + "'");
    }
    if (presenter_ != nullptr && isReady(placement)) {
        // The callback holds its own copy of the name, as the view passed in may be gone once
        // show() has returned.
        presenter_->present({"video", std::string(placement), placement == kSkippablePlacement},
                            [this, name = std::string(placement), onResult = std::move(onResult)](bool skipped) {
                                deliverResult(name, skipped ? VideoResult::Skipped : VideoResult::Finished, onResult);
                            });
        return;
    }
    deliverResult(placement, isReady(placement) ? result_ : VideoResult::Failed, std::move(onResult));
}

void LocalVideoAds::deliverResult(std::string_view placement, VideoResult result, VideoResultHandler onResult) {
    // The text is built now and the context copied, so the queued callback needs neither the
    // placement view nor this object.
    context_.deliver([context = context_, args = std::string(placement) + " " + std::string(videoResultName(result)),
                      result, onResult = std::move(onResult)] {
        context.trace().adCalled("video", "result", args);
        if (onResult) {
            onResult(result);
        }
    });
}

void LocalVideoAds::setReady(std::string_view placement, bool ready) {
    const auto found = ready_.find(placement);
    if (found == ready_.end()) {
        throw EngineError("no video placement '" + std::string(placement) + "'");
    }
    found->second = ready;
    context_.trace().adCalled("video", "set_ready", std::string(placement) + (ready ? " true" : " false"));
}

void LocalVideoAds::setResult(VideoResult result) {
    result_ = result;
    context_.trace().adCalled("video", "set_result", videoResultName(result));
}

}  // namespace orbitra
