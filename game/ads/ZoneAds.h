#pragma once

#include <memory>
#include <optional>
#include <string>

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"
#include "orbitra/Services.h"

namespace orbitra::game {

// Adaptor of the zone interstitial service: keeps the last delivered ad for later shows; the last
// fallback of the reward and interstitial flows.
class ZoneAds : public Behaviour {
public:
    static constexpr const char* kTypeName = "ZoneAds";
    static void reflect(ClassBuilder<ZoneAds>& b) {
        b.field("Zone_ID", &ZoneAds::Zone_ID)
            .field("App_ID", &ZoneAds::App_ID)
            .readOnly("_ad", [](const ZoneAds& z) { return z._ad ? std::optional<int32_t>(z._ad->id) : std::nullopt; })
            .operation("RequestAd", &ZoneAds::RequestAd)
            .operation("PlayAd", &ZoneAds::PlayAd);
    }

    ~ZoneAds() override;
    void start() override;

    void RequestAd();
    void PlayAd();
    void PlayAdForDiamond(int32_t x);

private:
    void ConfigureAds();
    void checkAdsExpireOrNot();

    std::string Zone_ID;
    std::string App_ID;
    std::shared_ptr<const ZoneAd> _ad;
    ZoneInterstitials::Registration registration_ = 0;
};

}  // namespace orbitra::game
