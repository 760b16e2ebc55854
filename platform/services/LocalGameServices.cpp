/*
 * Stores the new user before reporting it, even when nothing has changed.
 */
#include "services/LocalGameServices.h"

#include "engine/EngineListener.h"

namespace orbitra {

void LocalGameServices::setLocalUser(GameUser user) {
    user_ = std::move(user);
    context_.trace().gameUserChanged(user_.name, user_.signedIn);
}

}  // namespace orbitra
