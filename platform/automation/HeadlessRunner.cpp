#include "platform/automation/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "platform/automation/ScriptRunner.h"
#include "platform/automation/TraceWriter.h"
#include "platform/config/BuildConfigLoader.h"
#include "platform/data/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"

namespace orbitra {

namespace {

struct LoadedData {
    AssetLibrary assets;
    BuildConfig config;
};

std::optional<LoadedData> loadData(const HeadlessOptions& options, const ClassRegistry& classes, std::ostream& err) {
    try {
        LoadedData data{loadAssets(options.assets, classes), loadBuildConfig(options.assets)};
        if (data.assets.scene(kFirstScene) == nullptr) {
            throw DataError("scenes", 0, std::string("there is no scene ") + kFirstScene);
        }
        return data;
    } catch (const DataError& error) {
        err << error.what() << '\n';
        return std::nullopt;
    }
}

int runScript(const HeadlessOptions& options, Engine& engine, std::istream& standardInput, std::ostream& out,
              std::ostream& err) {
    ScriptRunner runner(engine, out);
    if (options.script == "-") {
        return runner.run(standardInput, err);
    }
    std::ifstream file(options.script);
    if (!file) {
        err << "orbitra: cannot read the script " << options.script << '\n';
        return 1;
    }
    return runner.run(file, err);
}

}  // namespace

int runHeadless(const HeadlessOptions& options, const ClassRegistry& classes, std::istream& standardInput,
                std::ostream& out, std::ostream& err) {
    std::optional<LoadedData> data = loadData(options, classes, err);
    if (!data) {
        return 2;
    }
    SettingsStore settings(options.dataDir, err);
    EngineConfig config;
    config.fps = options.fps;
    config.seed = options.seed;
    config.services.dataFolder = options.dataDir;
    config.services.androidDevice = options.android;
    Engine engine(classes, data->assets, settings, config);
    engine.setBuildConfig(data->config);
    engine.services().network().setReachability(options.net);
    TraceWriter trace(engine, out);
    if (options.trace) {
        engine.setListener(&trace);
    }
    engine.loadScene(kFirstScene);
    const int status = runScript(options, engine, standardInput, out, err);
    engine.setListener(nullptr);
    return status;
}

}  // namespace orbitra
