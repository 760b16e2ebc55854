/*
 * Answers the game's advertisement calls from state set by a script or, where a presenter is
 * attached, through its card. Video results and zone notices are handed to context_.deliver()
 * rather than to the game directly, while preloaded interstitials report nothing back. The zone
 * service holds one pair of handlers at a time, guarded by a registration number. A video card's
 * callback and a queued zone notice both point back to their service, which must outlive them.
 */
#include "local/LocalAds.h"

#include "data/MessageText.h"
#include "engine/EngineListener.h"
#include "orbitra/EngineError.h"

namespace orbitra {

// --- video ---------------------------------------------------------------------------------------

bool LocalVideoAds::isReady(std::string_view placement) const {
    const auto found = ready_.find(placement);
    return found != ready_.end() && found->second;
}

// Either path ends in deliverResult(): at once without a card, or when the presenter calls back.
// An unknown placement is warned about and still gets its Failed result, so the caller is not left
// waiting.
void LocalVideoAds::show(std::string_view placement, VideoResultHandler onResult) {
    context_.trace().adCalled("video", "show", placement);
    if (!ready_.contains(placement)) {
        context_.trace().warning("no video placement '" + std::string(placement) + "'");
    }
    if (presenter_ != nullptr && isReady(placement)) {
        // The callback owns a copy of the placement's name, because the caller's view may be gone
        // by the time the viewer is done.
        presenter_->present({"video", std::string(placement), placement == kSkippablePlacement},
                            [this, name = std::string(placement), onResult = std::move(onResult)](bool skipped) {
                                deliverResult(name, skipped ? VideoResult::Skipped : VideoResult::Finished, onResult);
                            });
        return;
    }
    // Readiness outranks the scripted result: with Finished set, a placement that is not ready
    // still fails, and no card is presented for it.
    deliverResult(placement, isReady(placement) ? result_ : VideoResult::Failed, std::move(onResult));
}

// The queued function holds copies of all it needs and no pointer to this service. The result was
// fixed when it was queued, so a later setResult() does not alter it. An empty handler is allowed;
// the result is then only traced.
void LocalVideoAds::deliverResult(std::string_view placement, VideoResult result, VideoResultHandler onResult) {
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
    // Refusing unknown names here keeps the map at its initial placements, which show() relies on
    // to tell an unknown one.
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

// --- preloaded interstitials ---------------------------------------------------------------------

void LocalPreloadInterstitials::setKey(std::string_view key) {
    hasKey_ = true;
    context_.trace().adCalled("preload", "set_key", "***(" + std::to_string(key.size()) + ")");
}

void LocalPreloadInterstitials::initialise() {
    context_.trace().adCalled("preload", "initialise", "");
    if (!hasKey_) {
        context_.trace().warning("preload interstitials initialised without a key");
    }
    // A missing key only warns; the service still counts as initialised.
    initialised_ = true;
}

void LocalPreloadInterstitials::preload() {
    context_.trace().adCalled("preload", "preload", "");
    warnUnlessInitialised("preload");
}

void LocalPreloadInterstitials::show() {
    context_.trace().adCalled("preload", "show", preloaded_ ? "preloaded" : "not_preloaded");
    // Only a warning: a show before initialise() still counts and is presented if something is
    // preloaded.
    warnUnlessInitialised("show");
    if (preloaded_) {
        // Counted before the presenter is looked at, so headless shows count too.
        ++shows_;
        if (presenter_ != nullptr) {
            presenter_->present({"preload", "", true}, [](bool) {});
        }
    }
}

void LocalPreloadInterstitials::setPreloaded(bool preloaded) {
    preloaded_ = preloaded;
    context_.trace().adCalled("preload", "set_preloaded", preloaded ? "true" : "false");
}

void LocalPreloadInterstitials::warnUnlessInitialised(std::string_view op) const {
    if (!initialised_) {
        context_.trace().warning("preload interstitials: " + std::string(op) + " before initialise()");
    }
}

// --- zone interstitials --------------------------------------------------------------------------

std::string LocalZoneInterstitials::describe(const ZoneAd& ad) { return std::to_string(ad.id) + " " + ad.zoneId; }

void LocalZoneInterstitials::configure(std::string_view appId, const ZoneOptions& options,
                                       const std::vector<std::string>& zoneIds) {
    zoneIds_ = zoneIds;
    context_.trace().adCalled("zone", "configure",
                              "app=" + std::string(appId) + " user=" + options.userId +
                                  " orientation=" + options.orientation + " zones=" + joinedText(zoneIds, ","));
}

ZoneInterstitials::Registration LocalZoneInterstitials::setHandlers(ZoneAdHandler onDelivered,
                                                                    ZoneAdHandler onExpired) {
    onDelivered_ = std::move(onDelivered);
    onExpired_ = std::move(onExpired);
    // Numbers start at 1 and rise with each registration, which replaces both handlers at once.
    return ++registration_;
}

void LocalZoneInterstitials::releaseHandlers(Registration registration) {
    // If one adaptor holds registration 1 and another then registers as 2, a late release of 1
    // does nothing; without this test it would remove the newer adaptor's handlers.
    if (registration == registration_) {
        onDelivered_ = nullptr;
        onExpired_ = nullptr;
    }
}

void LocalZoneInterstitials::request(std::string_view zoneId) {
    context_.trace().adCalled("zone", "request", zoneId);
    requestedZone_ = zoneId;
    // The window's card always has an advertisement to show, so every request is filled.
    if (presenter_ != nullptr) {
        // Only queues the notice, so the handler does not run inside the game's request.
        deliver();
    }
}

void LocalZoneInterstitials::show(const ZoneAd& ad) {
    context_.trace().adCalled("zone", "show", describe(ad));
    shown_.push_back(ad.id);
    if (presenter_ != nullptr) {
        presenter_->present({"zone", ad.zoneId, true}, [](bool) {});
    }
}

std::shared_ptr<const ZoneAd> LocalZoneInterstitials::deliver() {
    // Checked before the id is raised, so a refused delivery uses up no number.
    if (requestedZone_.empty() && zoneIds_.empty()) {
        throw EngineError("no zone to deliver an interstitial for: none was configured or requested");
    }
    // With zones "a" and "b" configured and none requested, the first ad is 1 for "a"; after a
    // request for "b" the next is 2 for "b". The requested zone stays in force for later
    // deliveries until another is requested.
    lastDelivered_ =
        std::make_shared<const ZoneAd>(ZoneAd{++lastId_, requestedZone_.empty() ? zoneIds_.front() : requestedZone_});
    context_.trace().adCalled("zone", "deliver", describe(*lastDelivered_));
    notify(Notice::Delivered, lastDelivered_);
    return lastDelivered_;
}

void LocalZoneInterstitials::expire() {
    if (lastDelivered_ == nullptr) {
        throw EngineError("no delivered interstitial to expire");
    }
    context_.trace().adCalled("zone", "expire", describe(*lastDelivered_));
    notify(Notice::Expired, lastDelivered_);
}

// The queued function shares ownership of the ad, so it stays valid even if a newer delivery
// replaces lastDelivered_ first.
void LocalZoneInterstitials::notify(Notice notice, std::shared_ptr<const ZoneAd> ad) {
    context_.deliver([this, notice, ad = std::move(ad)] {
        // A copy: the handler may register a replacement while it runs.
        const ZoneAdHandler handler = notice == Notice::Delivered ? onDelivered_ : onExpired_;
        if (handler) {
            handler(ad);
        } else {
            context_.trace().warning("zone interstitial " + describe(*ad) +
                                     (notice == Notice::Delivered ? " delivered" : " expired") + " with no handler");
        }
    });
}

}  // namespace orbitra
