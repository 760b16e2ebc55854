/*
 * Prepares a run from its options: loads the game data, derives the engine and service settings,
 * and picks the stream the script is read from. Failures to load data or open the script are
 * written to err and returned as an empty result or status 1, so the caller can stop before the
 * game starts.
 */
#include "automation/GameSetup.h"

#include <fstream>
#include <ostream>

#include "automation/ScriptRunner.h"
#include "config/BuildConfigLoader.h"
#include "data/AssetLoader.h"

namespace orbitra {

std::optional<GameData> loadGameData(const std::filesystem::path& assetsDir, const ClassRegistry& classes,
                                     std::ostream& err) {
    try {
        GameData data{loadAssets(assetsDir, classes), loadBuildConfig(assetsDir)};
        if (data.assets.scene(kFirstScene) == nullptr) {
            // Thrown inside the try so that a missing first scene is reported the same way as a
            // load error.
            throw DataError("scenes", 0, std::string("there is no scene ") + kFirstScene);
        }
        return data;
    } catch (const DataError& error) {
        err << error.what() << '\n';
        return std::nullopt;
    }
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
    if (!file) {
        err << "orbitra: cannot read the script " << script << '\n';
        return 1;
    }
    return runner.run(file, err);
}

}  // namespace orbitra
