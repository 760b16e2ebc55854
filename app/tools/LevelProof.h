#pragma once

// The level bot over a set of levels and seeds: one row of a table per level and seed, and the
// levels it could not clear named at the end.

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "data/AssetLibrary.h"
#include "orbitra/BuildConfig.h"
#include "orbitra/ClassRegistry.h"
#include "tools/LevelBot.h"

namespace orbitra::tools {

struct LevelProofPlan {
    std::vector<int> levels;
    std::vector<uint64_t> seeds;
    LevelBotOptions bot;  // how the bot plays; its level and seed are set for each row
};

// Lets the bot play every level of the plan at every seed, levels in order and the seeds of each
// level in order, and writes to `out` a header and one row per level and seed as each is done:
//   level  seed  taps  replays       ms  cleared  difficulty
//       1     1    20      151      174      yes         1.4
// (taps: those after the one that starts the run; ms: the bot's time on that row; difficulty: the
// tightness of the decisions of the schedule found, tools/DecisionWindows.h, left 0.0 when not
// cleared). Ends with a
// summary line. Returns 0 when every row was cleared, else 1 after naming each level and seed it
// could not clear on `err`.
int proveLevels(const ClassRegistry& classes, const AssetLibrary& assets, const BuildConfig& config,
                const LevelProofPlan& plan, std::ostream& out, std::ostream& err);

}  // namespace orbitra::tools
