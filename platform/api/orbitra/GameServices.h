#pragma once

#include <string>

namespace orbitra {

// The player as the game services know them.
struct GameUser {
    std::string name;
    bool signedIn = false;
};

// The platform's game services (leaderboards and the like): who the local user is.
class GameServices {
public:
    virtual ~GameServices() = default;
    virtual const GameUser& localUser() const = 0;
    bool signedIn() const { return localUser().signedIn; }
};

}  // namespace orbitra
