// ZoneAds: configures the zone service for the build's one zone, keeps the last delivered ad and
// shows it whenever asked, as often as asked; a lapsing ad is replaced by a new request.

#include "ads/ZoneAds.h"

#include "GameConfig.h"
#include "flow/gameManager.h"
#include "orbitra/BuildConfig.h"
#include "orbitra/Services.h"

namespace orbitra::game {

namespace {

ZoneInterstitials& zoneService(const Behaviour& from) { return from.services().zoneInterstitials(); }

// The same for every adaptor: asks the service again for the zone of the ad that lapses.
ZoneAdHandler requestAgainOnExpiry(ZoneInterstitials& service) {
    return [&service](const std::shared_ptr<const ZoneAd>& ad) { service.request(ad->zoneId); };
}

}  // namespace

// The loader's scratch instances never started, so never registered, and have no engine to reach.
ZoneAds::~ZoneAds() {
    if (registration_ != 0) {
        zoneService(*this).releaseHandlers(registration_);
    }
}

void ZoneAds::start() {
    const BuildConfig& config = buildConfig();
    Zone_ID = config.text(configKey::kZoneId);
    App_ID = config.text(configKey::kZoneAppId);
    ConfigureAds();
    checkAdsExpireOrNot();
    RequestAd();
}

void ZoneAds::ConfigureAds() {
    const ZoneOptions options{.userId = "foo", .orientation = "all"};
    zoneService(*this).configure(App_ID, options, {Zone_ID});
}

// Only the newest adaptor hears of deliveries; one already destroyed keeps nothing.
void ZoneAds::checkAdsExpireOrNot() {
    ZoneInterstitials& service = zoneService(*this);
    registration_ = service.setHandlers(
        [self = Ref<ZoneAds>(this)](const std::shared_ptr<const ZoneAd>& ad) {
            if (self) {
                self->_ad = ad;
            }
        },
        requestAgainOnExpiry(service));
}

void ZoneAds::RequestAd() { zoneService(*this).request(Zone_ID); }

void ZoneAds::PlayAd() {
    if (_ad) {
        zoneService(*this).show(*_ad);
    }
}

// The held ad stays held after a show, so every later show grants again.
void ZoneAds::PlayAdForDiamond(int32_t x) {
    if (_ad) {
        zoneService(*this).show(*_ad);
        sceneInstance<gameManager>().GiveDiamondToPlayer(x);
    } else {
        sceneInstance<gameManager>().adsError();
    }
}

}  // namespace orbitra::game
