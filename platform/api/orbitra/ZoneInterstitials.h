#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orbitra/ZoneAd.h"

namespace orbitra {

struct ZoneOptions {
    std::string userId;
    std::string orientation = "all";
};

using ZoneAdHandler = std::function<void(const std::shared_ptr<const ZoneAd>& ad)>;

// Interstitials requested per zone: configure once, register handlers, request a zone, and
// show an ad once it is delivered, until it expires.
//
// Handlers are one registration at a time: registering replaces the earlier pair, so only the
// newest adaptor hears of ads. The game's adaptor is recreated with every scene load, and must
// never be called once destroyed: it releases its registration when destroyed, with the number
// registering gave it, which leaves a newer adaptor's registration untouched.
class ZoneInterstitials {
public:
    using Registration = uint64_t;

    virtual ~ZoneInterstitials() = default;
    virtual void configure(std::string_view appId, const ZoneOptions& options, const std::vector<std::string>& zoneIds) = 0;
    // Either handler may be empty.
    virtual Registration setHandlers(ZoneAdHandler onDelivered, ZoneAdHandler onExpired) = 0;
    // Drops the handlers if this registration is still the current one.
    virtual void releaseHandlers(Registration registration) = 0;
    virtual void request(std::string_view zoneId) = 0;
    virtual void show(const ZoneAd& ad) = 0;
};

}  // namespace orbitra
