/*
 * Measures two things in two separate games: how long the first picture takes, and how long
 * drawing takes during a level. The level bot first solves the level without a window and yields
 * the frames to tap on. Those taps are then replayed into a fresh game, with simulation and
 * drawing called separately so that only the drawing is timed.
 */
#include "desktop/RenderBench.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <vector>

#include "desktop/DesktopGame.h"
#include "tools/LevelBot.h"

namespace orbitra::desktop {

namespace {

// Frames before the run moves at full speed are left out of the figures.
constexpr uint64_t kFirstMeasuredFrame = 150;

double millisecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Takes a copy, since sorting would disturb the caller's order, and needs at least one value. The
// index rounds down: of 10 values, 0.9 gives 8.1 and so the ninth smallest.
double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

void reportStartup(const DesktopOptions& options, const ClassRegistry& classes, const GameData& data,
                   std::chrono::steady_clock::time_point processStart, std::ostream& out, std::ostream& err) {
    // Lives just for this function, so its window is closed and GLFW shut down before the next
    // game opens its own.
    DesktopGame game(options, classes, data, out, err);
    game.start();
    out << "start-up to the first frame: " << millisecondsBetween(processStart, *game.firstFrameAt()) << " ms\n";
}

}  // namespace

int runRenderBench(DesktopOptions options, const ClassRegistry& classes, const GameData& data,
                   std::chrono::steady_clock::time_point processStart, std::ostream& out, std::ostream& err) {
    // A store in memory: the bench never touches the player's progress.
    options.run.dataDir.clear();
    // Overrides any --size, so that figures from different runs compare.
    options.width = 720;
    options.height = 1280;
    reportStartup(options, classes, data, processStart, out, err);

    std::ostringstream quiet;
    tools::LevelBot bot(classes, data.assets, data.config, {}, quiet);
    const tools::LevelSolution solution = bot.solve();
    bot.restoreClassFields();

    DesktopGame game(options, classes, data, out, err);
    std::vector<double> drawMs;
    std::size_t next = 0;
    for (uint64_t frame = 1; frame <= solution.frames; ++frame) {
        // next points at the coming tap and moves on when that one is sent; the start tap is not
        // from the list and leaves it alone. With taps at frames 200 and 260, next stays 0 up to
        // frame 200 and is then 1.
        if (frame == tools::LevelBot::kStartTapFrame || (next < solution.taps.size() && solution.taps[next] == frame)) {
            game.engine().input().queueTouch();
            next += frame == tools::LevelBot::kStartTapFrame ? 0 : 1;
        }
        // Draws nothing by itself, because drawInFrame_ is false outside stepFrames(). Frames
        // before the first measured one are therefore simulated without being drawn.
        game.engine().runFrame();
        if (frame >= kFirstMeasuredFrame) {
            drawMs.push_back(game.drawFrame() * 1000.0);
        }
    }
    // A run shorter than the first measured frame leaves no times, and percentile() cannot work on
    // an empty list.
    if (drawMs.empty()) {
        err << "orbitra: the bench run ended before it could be measured\n";
        return 1;
    }
    out << "draw at 720x1280, " << drawMs.size() << " frames of a level-1 run: median " << percentile(drawMs, 0.5)
        << " ms, 90th percentile " << percentile(drawMs, 0.9) << " ms\n";
    return 0;
}

}  // namespace orbitra::desktop
