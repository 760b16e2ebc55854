#pragma once

#include <string_view>

namespace orbitra {

// How the device reaches the internet: not at all, over mobile data, or over a local network.
enum class Reachability { None, Mobile, LocalNetwork };

// Both ways of reaching the internet count as online.
constexpr bool isOnline(Reachability reachability) { return reachability != Reachability::None; }

constexpr std::string_view reachabilityName(Reachability reachability) {
    switch (reachability) {
        case Reachability::None: return "none";
        case Reachability::Mobile: return "mobile";
        case Reachability::LocalNetwork: return "local_network";
    }
    return "unknown";
}

}  // namespace orbitra
