#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "automation/CommandOptions.h"
#include "orbitra/Services.h"

namespace orbitra {

// The options of `orbitra --headless` (and the script options the window front ends share).
struct HeadlessOptions {
    std::filesystem::path assets;
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    int fps = 60;
    Reachability net = Reachability::LocalNetwork;
    bool android = false;
    bool trace = false;
    std::string script = "-";
};

// The runner's options as a table that writes into `options`; a program adds its own options to
// it and parses them all at once.
CommandOptions headlessCommandOptions(HeadlessOptions& options);

// Reads the runner's options alone over the given defaults. Throws CommandError naming a bad or
// unknown option.
HeadlessOptions parseHeadlessOptions(const std::vector<std::string>& args, HeadlessOptions defaults);

}  // namespace orbitra
