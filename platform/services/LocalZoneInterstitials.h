#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/AdPresenter.h"
#include "services/ServiceContext.h"
#include "orbitra/ZoneInterstitials.h"

namespace orbitra {

// Zone interstitials as a script or test drives them. deliver() makes a new ad (the next id,
// for the zone last requested, else the first configured) and expire() ends the last delivered
// one; the current handler hears of either in the next frame's input phase. The handler is
// looked up then, not when the ad was made, so an adaptor replaced or released meanwhile is
// never called. Showing an ad records it; the same ad may be shown again. Every call is
// reported as adCalled("zone", ...).
class LocalZoneInterstitials : public ZoneInterstitials {
public:
    explicit LocalZoneInterstitials(ServiceContext context) : context_(context) {}

    void configure(std::string_view appId, const ZoneOptions& options, const std::vector<std::string>& zoneIds) override;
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
