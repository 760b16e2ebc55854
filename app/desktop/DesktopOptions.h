#pragma once

#include <string>
#include <vector>

#include "automation/CommandOptions.h"
#include "automation/HeadlessOptions.h"
#include "setup/ProgramInfo.h"

namespace orbitra::desktop {

// `orbitra-desktop [--size WxH] [--bench-render] [runner options]`: the runner's options (the
// script among them; none means a person plays) with --fps ignored, as a window runs in real time.
struct DesktopOptions {
    HeadlessOptions run;
    int width = 450;
    int height = 800;
    // Draws a run frame after frame and prints the draw times instead of playing.
    bool benchRender = false;
    InfoRequest info;
};

// The window's options and the runner's as one table that writes into `options`.
CommandOptions desktopCommandOptions(DesktopOptions& options);

// Reads the options over the runner's defaults. Throws CommandError naming a bad or unknown option.
DesktopOptions parseDesktopOptions(const std::vector<std::string>& args, HeadlessOptions defaults);

}  // namespace orbitra::desktop
