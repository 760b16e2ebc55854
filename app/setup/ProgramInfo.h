#pragma once

#include <span>
#include <string>
#include <string_view>

#include "automation/CommandOptions.h"
#include "automation/ScriptRunner.h"

namespace orbitra {

// What --help and --version ask for: the program prints it and exits 0 without starting the game.
struct InfoRequest {
    bool help = false;
    bool version = false;
};

// --help and --version as options of a program's table.
CommandOptions infoCommandOptions(InfoRequest& request);

// The version of the build, "0.1.0" (project() in CMakeLists.txt).
std::string_view buildVersion();

// "orbitra 0.1.0": the program's name and the version of the build, one line.
std::string versionText(std::string_view program);

// A program's help: its usage lines, then its options and the script commands it carries out,
// each from the table the program reads them by.
std::string helpText(std::string_view usage, const CommandOptions& options, std::span<const CommandHelp> commands);

}  // namespace orbitra
