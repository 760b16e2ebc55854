#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "automation/HeadlessOptions.h"
#include "orbitra/BuildConfig.h"
#include "data/AssetLibrary.h"
#include "engine/Engine.h"
#include "local/LocalServices.h"

namespace orbitra {

class ClassRegistry;
class ScriptRunner;

// The name of the scene every run starts in.
inline constexpr const char* kFirstScene = "SampleScene";

// Everything a run builds from, loaded and checked before anything starts.
struct GameData {
    AssetLibrary assets;
    BuildConfig config;
};

// Loads every asset and the build configuration. A load error is written to err as
// `FILE:LINE: message` and gives nothing.
std::optional<GameData> loadGameData(const std::filesystem::path& assetsDir, const ClassRegistry& classes,
                                     std::ostream& err);

// The engine set-up that the run options ask for.
EngineConfig engineConfigFor(const HeadlessOptions& options);
// The local services' set-up that the run options ask for.
ServiceOptions serviceOptionsFor(const HeadlessOptions& options);

// Carries out the script the options name ("-" is standard input) with the runner. Returns the
// exit status: 0 ran, 1 a command failed or the script cannot be read.
int runScriptOption(const std::string& script, ScriptRunner& runner, std::istream& standardInput, std::ostream& err);

}  // namespace orbitra
