#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "automation/HeadlessOptions.h"
#include "engine/Engine.h"
#include "local/LocalServices.h"

namespace orbitra {

class AssetLibrary;
class BuildConfig;
class ClassRegistry;
class ScriptRunner;

// The game a run plays: its classes, its data (loaded and checked by the program before anything
// starts), the scene it starts in and whether a run of it is moving (a hidden game that is shown
// again then waits for a tap).
struct HeadlessGame {
    const ClassRegistry& classes;
    const AssetLibrary& assets;
    const BuildConfig& config;
    std::string_view firstScene;
    std::function<bool()> runMoving{};
};

// `orbitra --headless`: opens the settings store, builds the first scene in the first frame and
// carries out the script. Returns the exit status: 0 ran, 1 a command failed.
int runHeadless(const HeadlessOptions& options, const HeadlessGame& game, std::istream& standardInput,
                std::ostream& out, std::ostream& err);

// The engine set-up that the run options ask for.
EngineConfig engineConfigFor(const HeadlessOptions& options);
// The local services' set-up that the run options ask for.
ServiceOptions serviceOptionsFor(const HeadlessOptions& options);

// Carries out the script the options name ("-" is standard input) with the runner. Returns the
// exit status: 0 ran, 1 a command failed or the script cannot be read.
int runScriptOption(const std::string& script, ScriptRunner& runner, std::istream& standardInput, std::ostream& err);

}  // namespace orbitra
