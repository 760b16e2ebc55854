#include "automation/HeadlessRunner.h"

#include <iostream>
#include <optional>

#include "automation/ScriptRunner.h"
#include "automation/TraceWriter.h"
#include "local/LocalEngine.h"
#include "store/SettingsStore.h"

namespace orbitra {

int runHeadless(const HeadlessOptions& options, const ClassRegistry& classes, std::istream& standardInput,
                std::ostream& out, std::ostream& err) {
    std::optional<GameData> data = loadGameData(options.assets, classes, err);
    if (!data) {
        return 2;
    }
    SettingsStore settings(options.dataDir, err);
    LocalEngine local(classes, data->assets, settings, engineConfigFor(options), serviceOptionsFor(options));
    Engine& engine = local.engine();
    engine.setBuildConfig(data->config);
    local.services().network().setReachability(options.net);
    TraceWriter trace(engine, out);
    if (options.trace) {
        engine.setListener(&trace);
    }
    engine.loadScene(kFirstScene);
    ScriptRunner runner(local, out);
    const int status = runScriptOption(options.script, runner, standardInput, err);
    engine.setListener(nullptr);
    return status;
}

}  // namespace orbitra
