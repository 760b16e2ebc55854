#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "orbitra/Random.h"
#include "orbitra/Services.h"
#include "tools/RunOutcome.h"

namespace orbitra::replay {

// Replays run at the person's session's fixed frame rate.
inline constexpr int kReplayFps = 60;

// One input of a run, at the engine frame whose input phase received it.
struct ReplayInput {
    enum class Kind {
        Tap,    // the full-screen touch area took a press
        Press,  // a button took a press: its binding, "CLASS.OP"
        Back,   // the back key went down
        Hide,   // the game was hidden: the focus loss it heard
        Show,   // the game was shown again: the focus gain it heard
        Ad,     // an advertisement card closed: watched to its end, or skipped
    };
    uint64_t frame = 0;
    Kind kind = Kind::Tap;
    std::string binding;   // Press
    bool skipped = false;  // Ad
    bool operator==(const ReplayInput&) const = default;
};

// Where a run started: everything it read that was not an input.
struct ReplayStart {
    // The engine frame that built the run's scene, and the generator's state just before.
    uint64_t frame = 1;
    Random::State random{};
    Reachability net = Reachability::LocalNetwork;
    // The settings store as the scene found it (absent keys read 0).
    std::map<std::string, int32_t, std::less<>> store;
    // The class-level fields, by "CLASS.FIELD", as data-file text: what outlives a scene load.
    std::map<std::string, std::string, std::less<>> classFields;
    bool operator==(const ReplayStart&) const = default;
};

// A run that can be played again frame for frame: what it started from, its inputs, how it ended.
struct Replay {
    std::string gameVersion;
    uint64_t assetsHash = 0;
    ReplayStart start;
    std::vector<ReplayInput> inputs;
    // The run's last frame and what it came to.
    uint64_t end = 0;
    tools::RunOutcome outcome;
    bool operator==(const Replay&) const = default;
};

}  // namespace orbitra::replay
