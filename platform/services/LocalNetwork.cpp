#include "platform/services/LocalNetwork.h"

#include "platform/engine/EngineListener.h"

namespace orbitra {

void LocalNetwork::setReachability(Reachability reachability) {
    if (reachability == reachability_) {
        return;
    }
    reachability_ = reachability;
    context_.trace().reachabilityChanged(reachability);
}

}  // namespace orbitra
