#pragma once

#include "orbitra/Reachability.h"

namespace orbitra {

// The device's internet reachability, as the game asks for it.
class Network {
public:
    virtual ~Network() = default;
    virtual Reachability reachability() const = 0;
    bool online() const { return isOnline(reachability()); }
};

}  // namespace orbitra
