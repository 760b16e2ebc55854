/*
 * Plays one game without a window: opens the settings, builds a local engine from the run options,
 * loads the first scene and lets a ScriptRunner drive it. The script's result becomes the exit
 * status.
 */
#include "automation/HeadlessRunner.h"

#include <fstream>
#include <iostream>

#include "automation/ScriptRunner.h"
#include "automation/TraceWriter.h"
#include "data/MessageText.h"
#include "local/LocalEngine.h"
#include "store/SettingsStore.h"

namespace orbitra {

int runHeadless(const HeadlessOptions& options, const HeadlessGame& game, std::istream& standardInput,
                std::ostream& out, std::ostream& err) {
    SettingsStore settings(options.dataDir, err);
    LocalEngine local(game.classes, game.assets, settings, engineConfigFor(options), serviceOptionsFor(options));
    Engine& engine = local.engine();
    engine.setBuildConfig(game.config);
    local.services().network().setReachability(options.net);
    local.pause().setRunMoving(game.runMoving);
    TraceWriter trace(engine, out);
    if (options.trace) {
        // Attached before loadScene, so whatever the load reports to a listener reaches the trace
        // too.
        engine.setListener(&trace);
    }
    engine.loadScene(game.firstScene);
    ScriptRunner runner(local, out);
    const int status = runScriptOption(options.script, runner, standardInput, err);
    // The trace is declared after the engine and so destroyed before it; detaching it keeps the
    // engine from holding a dead listener while it is torn down.
    engine.setListener(nullptr);
    return status;
}

EngineConfig engineConfigFor(const HeadlessOptions& options) {
    EngineConfig config;
    config.fps = options.fps;
    config.seed = options.seed;
    return config;
}

ServiceOptions serviceOptionsFor(const HeadlessOptions& options) {
    return {.dataFolder = options.dataDir, .androidDevice = options.android};
}

int runScriptOption(const std::string& script, ScriptRunner& runner, std::istream& standardInput, std::ostream& err) {
    if (script == "-") {
        return runner.run(standardInput, err);
    }
    std::ifstream file(script);
    // A script that cannot be opened ends with the same status as a failed command, before any
    // line is carried out.
    if (!file) {
        err << "orbitra: cannot read the script " << oneLine(script) << '\n';
        return 1;
    }
    return runner.run(file, err);
}

}  // namespace orbitra
