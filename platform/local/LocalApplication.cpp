/*
 * Stores each change to the local application, network and game services before reporting it to
 * the trace.
 */
#include "local/LocalApplication.h"

#include "engine/EngineListener.h"

namespace orbitra {

void LocalApplication::requestQuit() {
    quitRequested_ = true;
    context_.trace().quitRequested();
}

void LocalNetwork::setReachability(Reachability reachability) {
    // Setting the same value again is not a change and is not reported.
    if (reachability == reachability_) {
        return;
    }
    reachability_ = reachability;
    context_.trace().reachabilityChanged(reachability);
}

void LocalGameServices::setLocalUser(GameUser user) {
    user_ = std::move(user);
    context_.trace().gameUserChanged(user_.name, user_.signedIn);
}

}  // namespace orbitra
