/*
 * Simulates zone interstitials for scripts, tests and a window's card. A request remembers its
 * zone, deliver() turns that zone into a numbered ad, and notify() queues the news for the
 * handlers. Delivery and expiry share the last delivered ad, so something must be delivered before
 * expire() can work.
 */
#include "services/LocalZoneInterstitials.h"

#include "orbitra/EngineError.h"
#include "engine/EngineListener.h"
#include "services/JoinedText.h"

namespace orbitra {

std::string LocalZoneInterstitials::describe(const ZoneAd& ad) { return std::to_string(ad.id) + " " + ad.zoneId; }

void LocalZoneInterstitials::configure(std::string_view appId, const ZoneOptions& options,
                                       const std::vector<std::string>& zoneIds) {
    zoneIds_ = zoneIds;
    context_.trace().adCalled("zone", "configure",
                              "app=" + std::string(appId) + " user=" + options.userId +
                                  " orientation=" + options.orientation + " zones=" + joinedText(zoneIds, ","));
}

// Both handlers are replaced together, and the returned number marks the caller as their owner. If
// one adaptor gets 1 and a second gets 2, a late releaseHandlers(1) from the first changes
// nothing, so the second keeps its handlers.
ZoneInterstitials::Registration LocalZoneInterstitials::setHandlers(ZoneAdHandler onDelivered, ZoneAdHandler onExpired) {
    onDelivered_ = std::move(onDelivered);
    onExpired_ = std::move(onExpired);
    return ++registration_;
}

void LocalZoneInterstitials::releaseHandlers(Registration registration) {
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
        deliver();
    }
}

void LocalZoneInterstitials::show(const ZoneAd& ad) {
    context_.trace().adCalled("zone", "show", describe(ad));
    shown_.push_back(ad.id);
    if (presenter_ != nullptr) {
        // The card's answer is dropped, since no handler takes the outcome of a show.
        presenter_->present({"zone", ad.zoneId, true}, [](bool) {});
    }
}

std::shared_ptr<const ZoneAd> LocalZoneInterstitials::deliver() {
    if (requestedZone_.empty() && zoneIds_.empty()) {
        throw EngineError("no zone to deliver an interstitial for: none was configured or requested");
    }
    // A requested zone stays in force for later deliveries until another request replaces it. With
    // zones "a" and "b" configured and no request, the first ad is id 1 for "a"; after a request
    // for "b" the next is id 2 for "b".
    lastDelivered_ = std::make_shared<const ZoneAd>(ZoneAd{++lastId_, requestedZone_.empty() ? zoneIds_.front() : requestedZone_});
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

void LocalZoneInterstitials::notify(Notice notice, std::shared_ptr<const ZoneAd> ad) {
    // The callback uses this object's handlers when it runs, so the service must still exist then.
    // The shared pointer keeps the ad alive even if a newer one has replaced lastDelivered_.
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
