#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "GameClasses.h"
#include "GameConfig.h"
#include "GameRules.h"
#include "automation/HeadlessRunner.h"
#include "config/BuildConfigLoader.h"
#include "data/AssetLoader.h"
#include "engine/Engine.h"
#include "flow/gameManager.h"
#include "local/LocalEngine.h"
#include "player/playerScript.h"
#include "setup/GameConfigKeys.h"
#include "store/SettingsStore.h"
#include "tools/ClassFieldSnapshot.h"

namespace orbitra::bench {
namespace {

// The level with the most moving pieces alive, whose frames BM_MovingPiecesLevelFrame times: level
// 6, whose rising walls and fades keep eight pieces turning; its frames measure slowest of the
// levels with moving pieces.
constexpr int32_t kMovingPiecesLevel = 6;
// The frames a timed window of an endless run lasts: a minute of play.
constexpr int kEndlessWindowFrames = 60 * 60;
// The frames a timed window of a level lasts: 30 s, inside the 33 s a level runs from its start.
constexpr int kLevelWindowFrames = 30 * 60;

// Puts the game's class-level fields back as the process started, so each benchmark's run starts
// as a fresh process would, whatever ran before it.
void restoreProcessStartFields() {
    static const std::unique_ptr<ClassRegistry> classes = [] {
        auto registry = std::make_unique<ClassRegistry>();
        game::registerGameClasses(*registry);
        return registry;
    }();
    static const tools::ClassFieldSnapshot start(*classes);
    start.restore();
}

// The game's own data and an engine in SampleScene over an in-memory store: an endless run, or
// the given level (1 to 60).
struct GameEngine {
    ClassRegistry classes;
    AssetLibrary assets;
    SettingsStore settings{std::filesystem::path{}};
    std::unique_ptr<LocalEngine> local;
    Engine* engine = nullptr;

    explicit GameEngine(bool endless, int32_t level = 1) {
        restoreProcessStartFields();
        game::registerGameClasses(classes);
        assets = loadAssets(ORBITRA_ASSETS_DIR, classes);
        settings.set("endless", endless ? 1 : 0);
        settings.set("gameLevel", level - 1);
        local = std::make_unique<LocalEngine>(classes, assets, settings);
        engine = &local->engine();
        engine->setBuildConfig(loadBuildConfig(ORBITRA_ASSETS_DIR, game::gameConfigKeys()));
        engine->loadScene(game::kMainScene);
        engine->runFrame();
    }

    // Starts a run whose body passes through everything, so no hurdle ends it.
    void startUnhurtRun() {
        engine->input().queueTouch();
        engine->runFrames(100);
        engine->world().findObjectOfType<game::playerScript>()->myCollider->isTrigger = true;
    }
};

// The same 300,000 frames (83 minutes of the run from its 30th second) for every build: timed for as
// long as a repetition lasts, a quicker build would be timed over more of the run, whose frames grow
// a little dearer as it goes.
void BM_EndlessRunFrame(benchmark::State& state) {
    GameEngine game(true);
    game.startUnhurtRun();
    game.engine->runFrames(60 * 30);
    for (auto _ : state) {
        game.engine->runFrame();
    }
    state.counters["objects"] = static_cast<double>(game.engine->world().liveObjectCount());
}
BENCHMARK(BM_EndlessRunFrame)->Iterations(300000)->Repetitions(9)->ReportAggregatesOnly(true);

// Runs a fixed window of frames as one iteration; the time per frame is the "perFrame" counter.
void timeWindow(benchmark::State& state, Engine& engine, int frames) {
    for (auto _ : state) {
        engine.runFrames(frames);
    }
    state.counters["perFrame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// How the frame cost grows over an hour of one endless run, like with like: the segments alive
// change from minute to minute, so single minutes compare different content. The mean frame time
// of the first ten minutes and of the last ten (each the mean of many segment mixes) are the
// counters, with their ratio and the live objects at the end.
constexpr int kRunMinutes = 60;
constexpr int kComparedMinutes = 10;

void BM_EndlessRunHourGrowth(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double firstSeconds = 0.0;
    double lastSeconds = 0.0;
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameEngine game(true);
        game.startUnhurtRun();
        state.ResumeTiming();
        for (int minute = 0; minute < kRunMinutes; ++minute) {
            const Clock::time_point start = Clock::now();
            game.engine->runFrames(kEndlessWindowFrames);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (minute < kComparedMinutes) {
                firstSeconds += seconds;
            } else if (minute >= kRunMinutes - kComparedMinutes) {
                lastSeconds += seconds;
            }
        }
        objects = game.engine->world().liveObjectCount();
    }
    const double frames = static_cast<double>(state.iterations()) * kComparedMinutes * kEndlessWindowFrames;
    state.counters["firstTenMinutesPerFrameNs"] = firstSeconds / frames * 1e9;
    state.counters["lastTenMinutesPerFrameNs"] = lastSeconds / frames * 1e9;
    state.counters["growth"] = lastSeconds / firstSeconds;
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_EndlessRunHourGrowth)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

// One frame of a level's run: a window of frames from the start of kMovingPiecesLevel's run, with
// its pieces moving as the level makes them; the window must end before the level does.
void BM_MovingPiecesLevelFrame(benchmark::State& state) {
    GameEngine game(false, kMovingPiecesLevel);
    game.startUnhurtRun();
    timeWindow(state, *game.engine, kLevelWindowFrames);
    if (game::gameManager::levelCleared) {
        state.SkipWithError("the level ended inside the timed window");
    }
    state.counters["level"] = kMovingPiecesLevel;
    state.counters["objects"] = static_cast<double>(game.engine->world().liveObjectCount());
}
BENCHMARK(BM_MovingPiecesLevelFrame)
    ->Iterations(1)
    ->Repetitions(9)
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

void BM_ReloadSampleScene(benchmark::State& state) {
    GameEngine game(false);
    World& world = game.engine->world();
    const SceneDesc& scene = *game.assets.scene(game::kMainScene);
    for (auto _ : state) {
        world.destroyAll();
        world.buildScene(scene);
    }
    state.counters["objects"] = static_cast<double>(world.liveObjectCount());
}
BENCHMARK(BM_ReloadSampleScene)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace orbitra::bench
