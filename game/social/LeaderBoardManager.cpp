#include "social/LeaderBoardManager.h"

#include "orbitra/Services.h"

namespace orbitra::game {

void LeaderBoardManager::reflect(ClassBuilder<LeaderBoardManager>& b) {
    b.classField("instance", &instance).operation("ShowLeaderboard", &LeaderBoardManager::ShowLeaderboard);
}

// A second holder in the same scene is not registered.
void LeaderBoardManager::awake() {
    if (!instance) {
        instance = Ref<LeaderBoardManager>(this);
    }
}

// Asks whether the player is signed in, and shows nothing either way.
void LeaderBoardManager::ShowLeaderboard() { static_cast<void>(services().gameServices().signedIn()); }

}  // namespace orbitra::game
