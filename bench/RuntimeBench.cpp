/*
 * Times two costs of one synthetic scene: stepping a frame, and emptying and rebuilding the world.
 * BenchEngine is constructed before each timed loop, so setup stays out of the figures. Counters
 * are read after the loop and describe the state the last pass left.
 */
#include <benchmark/benchmark.h>

#include "BenchScene.h"

namespace orbitra::bench {
namespace {

void BM_FrameOf400ObjectScene(benchmark::State& state) {
    BenchEngine bench;
    Engine& engine = *bench.engine;
    for (auto _ : state) {
        engine.runFrame();
    }
    state.counters["objects"] = static_cast<double>(engine.world().liveObjectCount());
    state.counters["colliders"] = static_cast<double>(engine.contacts().colliderCount());
    state.counters["pendingCalls"] = static_cast<double>(engine.timers().pending());
}
BENCHMARK(BM_FrameOf400ObjectScene)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Build400ObjectScene(benchmark::State& state) {
    BenchEngine bench;
    World& world = bench.engine->world();
    const SceneDesc& scene = *bench.assets.scene("bench");
    for (auto _ : state) {
        // Teardown is timed together with the build; without it each pass would add another copy
        // of the scene.
        world.destroyAll();
        world.buildScene(scene);
    }
    state.counters["objects"] = static_cast<double>(world.liveObjectCount());
}
BENCHMARK(BM_Build400ObjectScene)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace orbitra::bench
