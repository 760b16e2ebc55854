#pragma once

// The leaderboard holder: the scene's one registered instance. This game reports no scores and
// shows no leaderboard; it only asks the game services whether the player is signed in.

#include <cstdint>
#include <string_view>

#include "orbitra/Behaviour.h"
#include "orbitra/ClassBuilder.h"

namespace orbitra::game {

class LeaderBoardManager : public Behaviour {
public:
    static constexpr const char* kTypeName = "LeaderBoardManager";
    static void reflect(ClassBuilder<LeaderBoardManager>& b);

    // Process-wide: the registered holder; a reload's new holder replaces the destroyed one.
    static inline Ref<LeaderBoardManager> instance;

    void awake() override;

    static void AuthenticateToGameCenter() {}
    static void ReportScore(int64_t /*score*/, std::string_view /*leaderboardID*/) {}
    void ShowLeaderboard();
};

}  // namespace orbitra::game
