#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "data/AssetLibrary.h"
#include "orbitra/BuildConfig.h"
#include "orbitra/ClassRegistry.h"
#include "tools/ClassFieldSnapshot.h"

namespace orbitra {
class LocalEngine;
class SettingsStore;
class World;
}  // namespace orbitra

namespace orbitra::tools {

struct LevelBotOptions {
    int level = 1;      // 1 to 60
    int character = 0;  // the stored character, 0 to 11
    uint64_t seed = 1;
    int fps = 60;
    int decisionEvery = 6;     // frames between the moments a tap may be tried
    int lookBackFrames = 150;  // how far before a hit the search tries a tap
    int waysPerBatch = 3;      // the ways past a hit found before the search follows them
    int maxReplays = 3000;
};

// What one replay of a tap schedule came to.
struct LevelOutcome {
    enum class End { Cleared, Hit, OutOfTime };
    End end = End::OutOfTime;
    uint64_t frame = 0;
    float z = 0.0f;  // the holder's distance at the end
};

struct LevelSolution {
    bool cleared = false;
    std::vector<uint64_t> taps;  // frames at which the touch area is pressed; the first starts the run
    uint64_t frames = 0;
    int replays = 0;
};

// Finds tap timings that clear a level: a search over tap frames, each candidate replayed
// deterministically from the start of a fresh engine (same seed, same inputs, same run).
class LevelBot {
public:
    LevelBot(const ClassRegistry& classes, const AssetLibrary& assets, const BuildConfig& config,
             LevelBotOptions options, std::ostream& progress);

    LevelSolution solve();
    // Replays a schedule until it ends or `lastFrame` passes; `watch`, when given, sees the world
    // after every frame, and `prepare` the engine and its store before the scene is asked for (a
    // replay recorder attaches there).
    using FrameWatch = std::function<void(const World&)>;
    using EnginePrepare = std::function<void(LocalEngine&, SettingsStore&)>;
    LevelOutcome play(const std::vector<uint64_t>& taps, uint64_t lastFrame, const FrameWatch& watch = {},
                      const EnginePrepare& prepare = {});

    // Puts the process-wide fields back as the bot found them, for a replay outside the bot.
    void restoreClassFields() const;

    static constexpr uint64_t kStartTapFrame = 2;

private:
    // A schedule that gets past a hit, and how far it got.
    using Way = std::pair<std::vector<uint64_t>, LevelOutcome>;

    std::vector<uint64_t> candidateWith(const std::vector<uint64_t>& taps, uint64_t frame) const;
    bool search(const std::vector<uint64_t>& taps, const LevelOutcome& outcome, LevelSolution& solution);
    std::vector<uint64_t> tapMoments(uint64_t hit) const;
    bool follow(std::vector<Way>& ways, LevelSolution& solution);
    bool better(const LevelOutcome& a, const LevelOutcome& b) const;

    const ClassRegistry* classes_;
    const AssetLibrary* assets_;
    const BuildConfig* config_;
    LevelBotOptions options_;
    std::ostream* progress_;
    ClassFieldSnapshot classFields_;
    uint64_t maxFrames_;
    int replays_ = 0;
};

}  // namespace orbitra::tools
