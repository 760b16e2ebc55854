#include "tools/DecisionWindows.h"

#include <algorithm>

namespace orbitra::tools {

namespace {

// The tap the touch area takes first after the one that starts the run.
constexpr uint64_t kFirstSteeringFrame = LevelBot::kStartTapFrame + 91;

uint64_t step(uint64_t frame, uint64_t by, bool later) { return later ? frame + by : frame - by; }

}  // namespace

bool DecisionWindows::works(const Decision& decision, uint64_t frame) {
    std::vector<uint64_t> taps = decision.before;
    taps.push_back(frame);
    return bot_->play(taps, decision.until).end != LevelOutcome::End::Hit;
}

// The furthest frame from the found tap, towards `limit`, at which the tap still works: doubling
// steps find a frame that fails, halving ones the edge between it and the last that worked.
uint64_t DecisionWindows::furthest(const Decision& decision, uint64_t limit, bool later) {
    const uint64_t found = decision.found;
    const uint64_t room = later ? limit - found : found - limit;
    uint64_t good = 0;
    uint64_t bad = room + 1;
    for (uint64_t by = 1; by <= room; by *= 2) {
        if (!works(decision, step(found, by, later))) {
            bad = by;
            break;
        }
        good = by;
    }
    if (bad == room + 1 && good < room) {
        if (works(decision, limit)) {
            return limit;
        }
        bad = room;
    }
    while (bad - good > 1) {
        const uint64_t mid = good + (bad - good) / 2;
        (works(decision, step(found, mid, later)) ? good : bad) = mid;
    }
    return step(found, good, later);
}

// What tap `i` of a solution is for: the hit the run meets without it. A tap the run does not need
// to get further is free to come anywhere before the next one.
DecisionWindows::Decision DecisionWindows::decisionAt(const LevelSolution& solution, std::size_t i) {
    Decision decision{{solution.taps.begin(), solution.taps.begin() + static_cast<std::ptrdiff_t>(i)},
                      solution.taps[i],
                      solution.frames};
    const LevelOutcome without = bot_->play(decision.before, solution.frames);
    if (without.end == LevelOutcome::End::Hit && without.frame > decision.found) {
        decision.hit = without.frame;
        decision.until = without.frame + kPastHurdle;
    }
    return decision;
}

std::vector<DecisionWindow> DecisionWindows::measure(const LevelSolution& solution) {
    std::vector<DecisionWindow> windows;
    for (std::size_t i = 0; i < solution.taps.size(); ++i) {
        const Decision decision = decisionAt(solution, i);
        const uint64_t frame = decision.found;
        const uint64_t before = i == 0 ? kFirstSteeringFrame : solution.taps[i - 1] + 1;
        const uint64_t after = decision.hit != 0 ? decision.hit - 1 : solution.frames;
        const uint64_t earliest = std::max(before, frame > kReach ? frame - kReach : uint64_t{1});
        const uint64_t latest = std::min(after, frame + kReach);
        windows.push_back({frame, furthest(decision, std::min(earliest, frame), false),
                           furthest(decision, std::max(latest, frame), true)});
    }
    return windows;
}

double DecisionWindows::difficulty(const std::vector<DecisionWindow>& windows, uint64_t runFrames, int fps) {
    if (runFrames == 0) {
        return 0.0;
    }
    double tightness = 0.0;
    for (const DecisionWindow& window : windows) {
        tightness += 0.1 / std::max(window.seconds(fps), kTightest);
    }
    return tightness * 10.0 * fps / static_cast<double>(runFrames);
}

}  // namespace orbitra::tools
