#pragma once

#include <string>

namespace orbitra {

// A delivered zone interstitial: shared and never changed, so it can be kept and shown again.
struct ZoneAd {
    int id = 0;
    std::string zoneId;
};

}  // namespace orbitra
