#pragma once

#include <chrono>
#include <iosfwd>

#include "desktop/DesktopOptions.h"
#include "setup/GameSetup.h"

namespace orbitra {
class ClassRegistry;
}

namespace orbitra::desktop {

// `orbitra-desktop --bench-render`: the time from the process start to the first picture, then
// the time to draw each frame of a level-1 run at 720 x 1280 (the level bot's taps keep it
// going to the finish). Prints the figures; returns the exit status.
int runRenderBench(DesktopOptions options, const ClassRegistry& classes, const GameData& data,
                   std::chrono::steady_clock::time_point processStart, std::ostream& out, std::ostream& err);

}  // namespace orbitra::desktop
