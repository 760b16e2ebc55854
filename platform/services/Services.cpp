/*
 * Builds the local services from one context, so they share the same listener and input queue. The
 * start options reach only the application, the screenshots and the Android model.
 */
#include "platform/services/Services.h"

namespace orbitra {

Services::Services(const ServiceOptions& options, ServiceContext context)
    : application_(context, options),
      network_(context),
      urls_(context),
      screenshots_(context, options.dataFolder),
      android_(context, options.androidDevice),
      videoAds_(context),
      preloadInterstitials_(context),
      zoneInterstitials_(context),
      gameServices_(context) {}

// One presenter serves all three advertisement services.
void Services::setAdPresenter(AdPresenter* presenter) {
    videoAds_.setPresenter(presenter);
    preloadInterstitials_.setPresenter(presenter);
    zoneInterstitials_.setPresenter(presenter);
}

}  // namespace orbitra
