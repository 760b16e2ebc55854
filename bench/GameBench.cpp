#include <benchmark/benchmark.h>

#include <algorithm>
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

void BM_EndlessRunFrame(benchmark::State& state) {
    GameEngine game(true);
    game.startUnhurtRun();
    game.engine->runFrames(60 * 30);
    for (auto _ : state) {
        game.engine->runFrame();
    }
    state.counters["objects"] = static_cast<double>(game.engine->world().liveObjectCount());
}
BENCHMARK(BM_EndlessRunFrame)->Repetitions(9)->ReportAggregatesOnly(true);

// Runs a fixed window of frames as one iteration; the time per frame is the "perFrame" counter.
void timeWindow(benchmark::State& state, Engine& engine, int frames) {
    for (auto _ : state) {
        engine.runFrames(frames);
    }
    state.counters["perFrame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A minute of frames after 1, 10 and 30 simulated minutes of one endless run, with the live objects:
// how the frame cost grows as the run goes on.
void BM_EndlessRunAfterMinutes(benchmark::State& state) {
    GameEngine game(true);
    game.startUnhurtRun();
    // The count moves with the mix of segments alive, so the peak over the last minute is kept.
    const int64_t frames = state.range(0) * 60 * 60;
    std::size_t peak = 0;
    for (int64_t frame = 0; frame < frames; ++frame) {
        game.engine->runFrame();
        if (frame >= frames - 60 * 60) {
            peak = std::max(peak, game.engine->world().liveObjectCount());
        }
    }
    timeWindow(state, *game.engine, kEndlessWindowFrames);
    state.counters["minutes"] = static_cast<double>(state.range(0));
    state.counters["objects"] = static_cast<double>(game.engine->world().liveObjectCount());
    state.counters["peakObjects"] = static_cast<double>(peak);
}
BENCHMARK(BM_EndlessRunAfterMinutes)
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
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
