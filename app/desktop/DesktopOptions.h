#pragma once

#include <string>
#include <vector>

#include "automation/CommandOptions.h"
#include "automation/HeadlessOptions.h"
#include "setup/ProgramInfo.h"
#include "tools/Autoplay.h"

namespace orbitra::desktop {

// `orbitra-desktop [--size WxH] [--bench-render] [--replay FILE | --autoplay [--level N]] [runner
// options]`: the runner's options (the script among them; none means a person plays) with --fps
// ignored, as a window runs in real time.
struct DesktopOptions {
    HeadlessOptions run;
    int width = 450;
    int height = 800;
    // Draws a run frame after frame and prints the draw times instead of playing.
    bool benchRender = false;
    // A replay watched instead of playing (--replay FILE), or the level bot's clearing run of a
    // level (--autoplay [--level N] [--character N]); and where the last picture of either goes.
    std::filesystem::path replay;
    tools::AutoplayOptions autoplay;
    std::filesystem::path replayShot;
    InfoRequest info;
};

// The window's options and the runner's as one table that writes into `options`.
CommandOptions desktopCommandOptions(DesktopOptions& options);

// Reads the options over the runner's defaults. Throws CommandError naming a bad or unknown option.
DesktopOptions parseDesktopOptions(const std::vector<std::string>& args, HeadlessOptions defaults);

}  // namespace orbitra::desktop
