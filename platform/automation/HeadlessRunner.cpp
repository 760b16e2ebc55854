#include "automation/HeadlessRunner.h"

#include <iostream>
#include <optional>

#include "automation/ScriptRunner.h"
#include "automation/TraceWriter.h"
#include "engine/Engine.h"
#include "store/SettingsStore.h"

namespace orbitra {

int runHeadless(const HeadlessOptions& options, const ClassRegistry& classes, std::istream& standardInput,
                std::ostream& out, std::ostream& err) {
    std::optional<GameData> data = loadGameData(options.assets, classes, err);
    if (!data) {
        return 2;
    }
    SettingsStore settings(options.dataDir, err);
    Engine engine(classes, data->assets, settings, engineConfigFor(options));
    engine.setBuildConfig(data->config);
    engine.services().network().setReachability(options.net);
    TraceWriter trace(engine, out);
    if (options.trace) {
        engine.setListener(&trace);
    }
    engine.loadScene(kFirstScene);
    ScriptRunner runner(engine, out);
    const int status = runScriptOption(options.script, runner, standardInput, err);
    engine.setListener(nullptr);
    return status;
}

}  // namespace orbitra
