#include "tools/LevelBot.h"

#include <algorithm>
#include <ostream>

#include "GameRules.h"
#include "automation/HeadlessRunner.h"
#include "engine/Engine.h"
#include "flow/gameManager.h"
#include "local/LocalEngine.h"
#include "store/SettingsStore.h"
#include "tools/RunWatch.h"

namespace orbitra::tools {

namespace {

// The first frame at which a later tap can land: the touch area is off for 1.5 s after the first.
constexpr uint64_t kFirstSteeringFrame = LevelBot::kStartTapFrame + 91;

// Reports nothing: replays are many and their warnings are the same as the first one's.
struct Quiet : EngineListener {
    void warning(std::string_view) override {}
};

}  // namespace

LevelBot::LevelBot(const ClassRegistry& classes, const AssetLibrary& assets, const BuildConfig& config,
                   LevelBotOptions options, std::ostream& progress)
    : classes_(&classes),
      assets_(&assets),
      config_(&config),
      options_(options),
      progress_(&progress),
      classFields_(classes),
      maxFrames_(static_cast<uint64_t>(options.fps) * 120) {}

// Every replay starts from the process state the bot found, so each is the same run.
void LevelBot::restoreClassFields() const { classFields_.restore(); }

LevelOutcome LevelBot::play(const std::vector<uint64_t>& taps, uint64_t lastFrame, const FrameWatch& watch,
                            const EnginePrepare& prepare) {
    ++replays_;
    restoreClassFields();
    SettingsStore settings{std::filesystem::path{}};
    settings.set("gameLevel", options_.level - 1);
    settings.set("playerPointer", options_.character);
    LocalEngine local(*classes_, *assets_, settings, {options_.fps, options_.seed});
    Engine& engine = local.engine();
    Quiet quiet;
    engine.setListener(&quiet);
    engine.setBuildConfig(*config_);
    if (prepare) {
        prepare(local, settings);
    }
    engine.loadScene(game::kMainScene);
    std::size_t next = 0;
    LevelOutcome outcome;
    RunWatch run;
    for (uint64_t frame = 1; frame <= lastFrame; ++frame) {
        if (frame == kStartTapFrame || (next < taps.size() && taps[next] == frame)) {
            engine.input().queueTouch();
            next += frame == kStartTapFrame ? 0 : 1;
        }
        engine.runFrame();
        if (watch) {
            watch(engine.world());
        }
        run.observe(engine.world());
        outcome.frame = frame;
        if (const GameObject* holder = engine.world().findWithTag("playerHolder")) {
            outcome.z = holder->transform().position().z;
        }
        if (game::gameManager::levelCleared) {
            outcome.end = LevelOutcome::End::Cleared;
            break;
        }
        if (run.hitShowing()) {
            outcome.end = LevelOutcome::End::Hit;
            break;
        }
    }
    engine.setListener(nullptr);
    restoreClassFields();
    return outcome;
}

std::vector<uint64_t> LevelBot::candidateWith(const std::vector<uint64_t>& taps, uint64_t frame) const {
    std::vector<uint64_t> candidate;
    for (const uint64_t tap : taps) {
        if (tap < frame) {
            candidate.push_back(tap);
        }
    }
    candidate.push_back(frame);
    return candidate;
}

LevelSolution LevelBot::solve() {
    std::vector<uint64_t> taps;
    const LevelOutcome start = play(taps, maxFrames_);
    LevelSolution solution;
    search(taps, start, solution);
    solution.replays = replays_;
    return solution;
}

// Depth first over tap schedules: at each hit, tap moments shortly before it are tried nearest the
// hit first; as soon as a batch of them gets past the hit, those are followed, furthest first, and
// only when none leads to a clear are earlier moments tried. Most hits are passed by a tap close to
// them, so a hit costs a few replays instead of one per moment. A path only ever gets further down
// the track, so the search ends; the replay budget bounds it.
bool LevelBot::search(const std::vector<uint64_t>& taps, const LevelOutcome& outcome, LevelSolution& solution) {
    if (outcome.frame > solution.frames || outcome.end == LevelOutcome::End::Cleared) {
        solution.taps = taps;
        solution.frames = outcome.frame;
    }
    if (outcome.end == LevelOutcome::End::Cleared) {
        solution.cleared = true;
        return true;
    }
    if (outcome.end != LevelOutcome::End::Hit) {
        return false;
    }
    *progress_ << "level " << options_.level << ": hit at frame " << outcome.frame << " (z " << outcome.z << ") with "
               << taps.size() << " taps\n";
    const std::vector<uint64_t> moments = tapMoments(outcome.frame);
    std::vector<Way> ways;
    for (std::size_t i = 0; i < moments.size() && replays_ < options_.maxReplays; ++i) {
        std::vector<uint64_t> candidate = candidateWith(taps, moments[i]);
        const LevelOutcome result = play(candidate, maxFrames_);
        if (result.end == LevelOutcome::End::Cleared || result.frame > outcome.frame) {
            ways.emplace_back(std::move(candidate), result);
        }
        const bool lastMoment = i + 1 == moments.size();
        if ((lastMoment || ways.size() >= static_cast<std::size_t>(options_.waysPerBatch)) && follow(ways, solution)) {
            return true;
        }
    }
    return false;
}

// The moments a tap may be tried at before a hit: every decisionEvery frames back from the frame
// before it, over lookBackFrames, never before the touch area takes a second tap.
std::vector<uint64_t> LevelBot::tapMoments(uint64_t hit) const {
    const uint64_t lookBack = static_cast<uint64_t>(options_.lookBackFrames);
    const uint64_t earliest = hit > kFirstSteeringFrame + lookBack ? hit - lookBack : kFirstSteeringFrame;
    std::vector<uint64_t> moments;
    // `frame < hit` stops the count once it wraps below zero.
    for (uint64_t frame = hit - 1; frame >= earliest && frame < hit;
         frame -= static_cast<uint64_t>(options_.decisionEvery)) {
        moments.push_back(frame);
    }
    return moments;
}

// Follows the ways found past a hit, furthest first, and forgets them.
bool LevelBot::follow(std::vector<Way>& ways, LevelSolution& solution) {
    std::stable_sort(ways.begin(), ways.end(),
                     [this](const Way& a, const Way& b) { return better(a.second, b.second); });
    for (const auto& [candidate, result] : ways) {
        if (replays_ >= options_.maxReplays) {
            break;
        }
        if (search(candidate, result, solution)) {
            return true;
        }
    }
    ways.clear();
    return false;
}

bool LevelBot::better(const LevelOutcome& a, const LevelOutcome& b) const {
    if ((a.end == LevelOutcome::End::Cleared) != (b.end == LevelOutcome::End::Cleared)) {
        return a.end == LevelOutcome::End::Cleared;
    }
    return a.frame > b.frame;
}

}  // namespace orbitra::tools
