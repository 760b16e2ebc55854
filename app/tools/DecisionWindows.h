#pragma once

// How much slack each decision of a cleared level leaves, and the level's difficulty from it.

#include <cstdint>
#include <vector>

#include "tools/LevelBot.h"

namespace orbitra::tools {

// One steering tap of a schedule that clears a level, and the frames it could have come at instead:
// from `earliest` to `latest` every tap gets the body past what that decision was made for.
struct DecisionWindow {
    uint64_t frame = 0;
    uint64_t earliest = 0;
    uint64_t latest = 0;

    uint64_t frames() const { return latest - earliest + 1; }
    double seconds(int fps) const { return static_cast<double>(frames()) / fps; }
};

// Measures the window of every steering tap of a solution by replaying it with that tap moved. A
// tap is made for the hit the run meets without it; a moved tap works when the run, with the taps
// before it kept and none after it, meets no hit until the body is past that hurdle. The working frames are taken as
// one stretch around the found tap, searched out by doubling steps and then halving them, so a tap costs a dozen
// replays rather than one per frame. Each side is searched at most `kReach` frames out and never
// past the tap before it or the hit it is made for.
class DecisionWindows {
public:
    static constexpr uint64_t kReach = 60;
    // Frames from meeting a hurdle to being past it: about its depth and the body's at 3.8 units/s.
    static constexpr uint64_t kPastHurdle = 12;
    static constexpr double kTightest = 0.05;

    explicit DecisionWindows(LevelBot& bot) : bot_(&bot) {}

    std::vector<DecisionWindow> measure(const LevelSolution& solution);

    // The level's difficulty: its decisions weighted by how tight they are (a window of 100 ms
    // counts 1, one of 200 ms a half) per 10 seconds of the run, so a denser or a tighter level
    // scores higher whatever its length. A window under kTightest counts as kTightest: the bot's
    // path can pass a hurdle by a frame where a player's would not, and one such tap should not
    // outweigh the rest of the level.
    static double difficulty(const std::vector<DecisionWindow>& windows, uint64_t runFrames, int fps);

private:
    struct Decision {
        std::vector<uint64_t> before;  // the taps kept
        uint64_t found = 0;            // the tap the bot found
        uint64_t until = 0;            // the last frame a moved tap must live to
        uint64_t hit = 0;              // the hit it is made for; 0 when the run meets none without it
    };

    Decision decisionAt(const LevelSolution& solution, std::size_t i);
    bool works(const Decision& decision, uint64_t frame);
    uint64_t furthest(const Decision& decision, uint64_t limit, bool later);

    LevelBot* bot_;
};

}  // namespace orbitra::tools
