#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "automation/CommandOptions.h"
#include "automation/HeadlessOptions.h"

namespace orbitra {
class ClassRegistry;
}

namespace orbitra::tools {

class LevelBot;
struct LevelSolution;

// `--autoplay [--level N]`: the level bot plays level N instead of a script;
// `--autoplay --all [--seeds 1,2,3]`: it plays every level at each seed.
struct AutoplayOptions {
    bool autoplay = false;
    std::optional<int> level;  // none: level 1
    bool all = false;
    std::vector<uint64_t> seeds;  // empty: the runner's --seed
    int character = 0;            // the stored character the bot plays with
};

// The level bot's options as a table that writes into `options`, for `orbitra` to add to the runner's.
CommandOptions autoplayCommandOptions(AutoplayOptions& options);

// Refuses options that do not go together (`--seeds` without `--all`, `--all` with `--level`,
// `--all` without `--autoplay`) with a CommandError that says why.
void checkAutoplayOptions(const AutoplayOptions& options);

// What to do with a level the bot cleared (one level's run): the bot and its schedule.
using ClearedLevel = std::function<void(LevelBot& bot, const LevelSolution& solution)>;

// `orbitra --headless --autoplay …`: loads the game's data, then either lets the level bot find tap
// timings that clear one level and prints its progress and the tap schedule (and hands a clear to
// `cleared`, when given), or, with --all, proves every level at each seed as a table
// (tools/LevelProof.h). The runner's --assets, --seed and --fps apply. Returns 0 when every level
// played was cleared, 1 when the bot could not clear one, 2 when the data failed to load.
int runAutoplay(const HeadlessOptions& options, const AutoplayOptions& autoplay, const ClassRegistry& classes,
                std::ostream& out, std::ostream& err, const ClearedLevel& cleared = {});

}  // namespace orbitra::tools
