/*
 * Builds every local service on the same context and passes one advertisement card to all three
 * advertisement services.
 */
#include "local/LocalServices.h"

namespace orbitra {

LocalServices::LocalServices(const ServiceOptions& options, ServiceContext context)
    : application_(context, options.dataFolder, options.androidDevice),
      network_(context),
      webPages_(context),
      screenshots_(context, options.dataFolder),
      android_(context, options.androidDevice),
      videoAds_(context),
      preloadInterstitials_(context),
      zoneInterstitials_(context),
      gameServices_(context),
      haptics_(context) {}

// Each service keeps the bare pointer, so set null before the presenter is destroyed.
void LocalServices::setAdPresenter(AdPresenter* presenter) {
    videoAds_.setPresenter(presenter);
    preloadInterstitials_.setPresenter(presenter);
    zoneInterstitials_.setPresenter(presenter);
}

}  // namespace orbitra
