#pragma once

#include <iosfwd>

#include "automation/HeadlessOptions.h"

namespace orbitra {
class ClassRegistry;
}

namespace orbitra::tools {

// `orbitra --headless --autoplay [--level N]`: loads the game's data, lets the level bot find tap
// timings that clear the level and prints its progress and the tap schedule. Returns 0 when the
// level was cleared, 1 when the bot gave up, 2 when the data failed to load.
int runAutoplay(const HeadlessOptions& options, const ClassRegistry& classes, std::ostream& out, std::ostream& err);

}  // namespace orbitra::tools
