/*
 * Reports reachability only when it changes: setting the current value again returns without a
 * trace.
 */
#include "services/LocalNetwork.h"

#include "engine/EngineListener.h"

namespace orbitra {

void LocalNetwork::setReachability(Reachability reachability) {
    if (reachability == reachability_) {
        return;
    }
    reachability_ = reachability;
    context_.trace().reachabilityChanged(reachability);
}

}  // namespace orbitra
