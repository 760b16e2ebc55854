#include <benchmark/benchmark.h>

#include <optional>

#include "GameRules.h"
#include "local/LocalEngine.h"
#include "player/playerScript.h"
#include "replay/PersonServices.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "scene/World.h"
#include "setup/ProgramInfo.h"
#include "support/GameAssets.h"
#include "support/RecordedRun.h"
#include "tools/ClassFieldSnapshot.h"

namespace orbitra::bench {
namespace {

using test::gameAssets;

// The game's class-level fields as the process started, put back around each benchmark's runs.
const tools::ClassFieldSnapshot& processStart() {
    static const tools::ClassFieldSnapshot start(gameAssets().classes);
    return start;
}

// A frame of an endless run as BM_EndlessRunFrame times it (an unhurt body, half a minute in), with
// the replay recorder of a person's session attached or not: recording must cost nothing a frame.
void BM_EndlessRunFrameRecording(benchmark::State& state) {
    processStart().restore();
    const test::GameAssets& game = gameAssets();
    SettingsStore settings{std::filesystem::path{}};
    settings.set("endless", 1);
    LocalEngine local(game.classes, game.assets, settings);
    Engine& engine = local.engine();
    engine.setBuildConfig(game.config);
    test::AnsweredCards cards;
    replay::ReplayRecorder recorder(engine, settings, Reachability::LocalNetwork, cards, std::string(buildVersion()),
                                    [](const replay::Replay&) {});
    replay::serveAdsAsToAPerson(local.services(), recorder);
    if (state.range(0) != 0) {
        engine.setInputObserver(&recorder);
    }
    engine.loadScene(game::kMainScene);
    engine.runFrame();
    engine.input().queueTouch();
    engine.runFrames(100);
    engine.world().findObjectOfType<game::playerScript>()->myCollider->isTrigger = true;
    engine.runFrames(60 * 30);
    for (auto _ : state) {
        engine.runFrame();
    }
    local.services().setAdPresenter(nullptr);
    processStart().restore();
}
BENCHMARK(BM_EndlessRunFrameRecording)->ArgName("recorded")->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true);

// A minute of an endless run with continues (paid and by video), played again headless from its
// replay: the engine made, the scene built, 3,600 frames and the outcome checked.
void BM_ReplayOfAMinute(benchmark::State& state) {
    processStart().restore();
    const replay::Replay run = test::recordEndlessRun(60.0);
    processStart().restore();
    const test::GameAssets& game = gameAssets();
    for (auto _ : state) {
        replay::ReplayPlayer player(game.classes, game.assets, game.config, run);
        benchmark::DoNotOptimize(player.playToEnd());
    }
    state.counters["frames"] = static_cast<double>(run.outcome.frames);
    state.counters["hits"] = run.outcome.hits;
    state.counters["fileBytes"] = static_cast<double>(replay::ReplayFile::write(run).size());
    processStart().restore();
}
BENCHMARK(BM_ReplayOfAMinute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbitra::bench
