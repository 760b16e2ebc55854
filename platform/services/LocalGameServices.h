#pragma once

#include "orbitra/GameServices.h"
#include "services/ServiceContext.h"

namespace orbitra {

// The local user as a script or test sets it: nobody signed in until then. Changes are reported.
class LocalGameServices : public GameServices {
public:
    explicit LocalGameServices(ServiceContext context) : context_(context) {}

    const GameUser& localUser() const override { return user_; }
    void setLocalUser(GameUser user);

private:
    ServiceContext context_;
    GameUser user_;
};

}  // namespace orbitra
