#pragma once

#include <filesystem>
#include <iosfwd>

#include "automation/HeadlessOptions.h"

namespace orbitra {
class ClassRegistry;
}

namespace orbitra::replay {

// `orbitra --headless --replay FILE`: plays the replay as fast as it goes and prints its outcome as
// one JSON line, {"frames":F,"hits":H,"diamonds":D,"score":S,"cleared":B}. A replay that is refused
// (unreadable, for other assets or another version, or a run that goes another way) prints one line
// on stderr and nothing else. Returns 0 when it played, 2 when the data or the replay was refused.
// The runner's --assets apply; a replay brings its own seed, settings and frame rate.
int runHeadlessReplay(const HeadlessOptions& options, const std::filesystem::path& file, const ClassRegistry& classes,
                      std::ostream& out, std::ostream& err);

}  // namespace orbitra::replay
