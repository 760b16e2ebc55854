#pragma once

#include "orbitra/Network.h"
#include "services/ServiceContext.h"

namespace orbitra {

// Reachability as a script or test sets it; a local network until told otherwise. Changes are
// reported, reads are not (the game may ask every frame).
class LocalNetwork : public Network {
public:
    explicit LocalNetwork(ServiceContext context) : context_(context) {}

    Reachability reachability() const override { return reachability_; }
    void setReachability(Reachability reachability);

private:
    ServiceContext context_;
    Reachability reachability_ = Reachability::LocalNetwork;
};

}  // namespace orbitra
