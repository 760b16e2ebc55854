#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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
    // `--autoplay [--level N]`: the level bot plays level N instead of a script.
    bool autoplay = false;
    int level = 1;
};

// Reads the options that follow --headless over the given defaults. Throws CommandError naming
// a bad or unknown option.
HeadlessOptions parseHeadlessOptions(const std::vector<std::string>& args, HeadlessOptions defaults);

}  // namespace orbitra
