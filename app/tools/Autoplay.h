#pragma once

#include <iosfwd>

#include "automation/CommandOptions.h"
#include "automation/HeadlessOptions.h"

namespace orbitra {
class ClassRegistry;
}

namespace orbitra::tools {

// `--autoplay [--level N]`: the level bot plays level N instead of a script.
struct AutoplayOptions {
    bool autoplay = false;
    int level = 1;
};

// The level bot's options as a table that writes into `options`, for `orbitra` to add to the runner's.
CommandOptions autoplayCommandOptions(AutoplayOptions& options);

// `orbitra --headless --autoplay [--level N]`: loads the game's data, lets the level bot find tap
// timings that clear the level and prints its progress and the tap schedule. The runner's
// --assets, --seed and --fps apply. Returns 0 when the level was cleared, 1 when the bot gave
// up, 2 when the data failed to load.
int runAutoplay(const HeadlessOptions& options, int level, const ClassRegistry& classes, std::ostream& out,
                std::ostream& err);

}  // namespace orbitra::tools
