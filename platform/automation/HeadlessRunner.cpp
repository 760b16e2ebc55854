#include "platform/automation/HeadlessRunner.h"

#include <fstream>
#include <iostream>

#include "platform/automation/ScriptRunner.h"
#include "platform/automation/TraceWriter.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"

namespace orbitra {

int runHeadless(const HeadlessOptions& options, const HeadlessGame& game, std::istream& standardInput,
                std::ostream& out, std::ostream& err) {
    SettingsStore settings(options.dataDir, err);
    Engine engine(game.classes, game.assets, settings, engineConfigFor(options));
    engine.setBuildConfig(game.config);
    engine.services().network().setReachability(options.net);
    TraceWriter trace(engine, out);
    if (options.trace) {
        engine.setListener(&trace);
    }
    engine.loadScene(game.firstScene);
    ScriptRunner runner(engine, out);
    const int status = runScriptOption(options.script, runner, standardInput, err);
    engine.setListener(nullptr);
    return status;
}

EngineConfig engineConfigFor(const HeadlessOptions& options) {
    EngineConfig config;
    config.fps = options.fps;
    config.seed = options.seed;
    config.services.dataFolder = options.dataDir;
    config.services.androidDevice = options.android;
    return config;
}

int runScriptOption(const std::string& script, ScriptRunner& runner, std::istream& standardInput, std::ostream& err) {
    if (script == "-") {
        return runner.run(standardInput, err);
    }
    std::ifstream file(script);
    if (!file) {
        err << "orbitra: cannot read the script " << script << '\n';
        return 1;
    }
    return runner.run(file, err);
}

}  // namespace orbitra
