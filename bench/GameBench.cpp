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

namespace orbitra::bench {
namespace {

// The game's own data and an engine in SampleScene over an in-memory store.
struct GameEngine {
    ClassRegistry classes;
    AssetLibrary assets;
    SettingsStore settings{std::filesystem::path{}};
    std::unique_ptr<LocalEngine> local;
    Engine* engine = nullptr;

    explicit GameEngine(bool endless) {
        game::registerGameClasses(classes);
        assets = loadAssets(ORBITRA_ASSETS_DIR, classes);
        settings.set("endless", endless ? 1 : 0);
        local = std::make_unique<LocalEngine>(classes, assets, settings);
        engine = &local->engine();
        engine->setBuildConfig(loadBuildConfig(ORBITRA_ASSETS_DIR, game::gameConfigKeys()));
        engine->loadScene(game::kMainScene);
        engine->runFrame();
    }

    // Starts an endless run whose body passes through everything, so nothing ends it.
    void startEndlessRun() {
        engine->input().queueTouch();
        engine->runFrames(100);
        engine->world().findObjectOfType<game::playerScript>()->myCollider->isTrigger = true;
    }
};

void BM_EndlessRunFrame(benchmark::State& state) {
    GameEngine game(true);
    game.startEndlessRun();
    game.engine->runFrames(60 * 30);
    for (auto _ : state) {
        game.engine->runFrame();
    }
    state.counters["objects"] = static_cast<double>(game.engine->world().liveObjectCount());
}
BENCHMARK(BM_EndlessRunFrame)->Repetitions(9)->ReportAggregatesOnly(true);

// The frame cost and the live objects after 1 and after 10 simulated minutes of one endless run.
void BM_EndlessRunAfterMinutes(benchmark::State& state) {
    GameEngine game(true);
    game.startEndlessRun();
    // The count moves with the mix of segments alive, so the peak over the last minute is kept.
    const int frames = static_cast<int>(state.range(0)) * 60 * 60;
    std::size_t peak = 0;
    for (int frame = 0; frame < frames; ++frame) {
        game.engine->runFrame();
        if (frame >= frames - 60 * 60) {
            peak = std::max(peak, game.engine->world().liveObjectCount());
        }
    }
    for (auto _ : state) {
        game.engine->runFrame();
    }
    state.counters["minutes"] = static_cast<double>(state.range(0));
    state.counters["objects"] = static_cast<double>(game.engine->world().liveObjectCount());
    state.counters["peakObjects"] = static_cast<double>(peak);
}
BENCHMARK(BM_EndlessRunAfterMinutes)->Arg(1)->Arg(10)->Repetitions(5)->ReportAggregatesOnly(true);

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
