#pragma once

#include "local/LocalAds.h"
#include "local/LocalServices.h"

namespace orbitra::replay {

// The advertisement services as a person's session has them, so that a run recorded there plays
// the same anywhere: every card goes to `presenter` (which answers it as the person did), both video
// placements are ready and every zone request is filled. Nothing is preloaded.
inline void serveAdsAsToAPerson(LocalServices& services, AdPresenter& presenter) {
    services.setAdPresenter(&presenter);
    services.videoAds().setReady("rewardedVideo", true);
    services.videoAds().setReady("video", true);
}

}  // namespace orbitra::replay
