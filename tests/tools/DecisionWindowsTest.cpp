// The timing window of each decision: the found tap lies inside it, a tap moved to either edge
// still gets past the hurdle it is made for, one moved a frame before the early edge (inside the
// search's limits) does not; and the difficulty weighs tight windows more.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/GameAssets.h"
#include "support/ProcessStartFields.h"
#include "tools/DecisionWindows.h"

namespace orbitra::test {
namespace {

using tools::DecisionWindow;
using tools::DecisionWindows;

class DecisionWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { restoreProcessStartFields(); }
    void TearDown() override { restoreProcessStartFields(); }

    std::ostringstream progress;
};

TEST_F(DecisionWindowsTest, EachWindowHoldsTheFoundTapAndEndsWhereAMovedTapFails) {
    const GameAssets& game = gameAssets();
    tools::LevelBot bot(game.classes, game.assets, game.config, {.level = 2}, progress);
    const tools::LevelSolution solution = bot.solve();
    ASSERT_TRUE(solution.cleared) << progress.str();
    const std::vector<DecisionWindow> windows = DecisionWindows(bot).measure(solution);
    ASSERT_EQ(windows.size(), solution.taps.size());
    // Whether a tap at `frame` in place of decision i gets the body past the hurdle that the run
    // meets without it.
    const auto passes = [&](std::size_t i, uint64_t frame) {
        std::vector<uint64_t> taps(solution.taps.begin(), solution.taps.begin() + static_cast<std::ptrdiff_t>(i));
        const tools::LevelOutcome without = bot.play(taps, solution.frames);
        taps.push_back(frame);
        const uint64_t past = without.end == tools::LevelOutcome::End::Hit
                                  ? without.frame + DecisionWindows::kPastHurdle
                                  : solution.frames;
        return bot.play(taps, past).end != tools::LevelOutcome::End::Hit;
    };
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const DecisionWindow& window = windows[i];
        SCOPED_TRACE("decision " + std::to_string(i));
        EXPECT_EQ(window.frame, solution.taps[i]);
        EXPECT_LE(window.earliest, window.frame);
        EXPECT_GE(window.latest, window.frame);
        EXPECT_TRUE(passes(i, window.earliest));
        EXPECT_TRUE(passes(i, window.latest));
        const bool previousTapLimits = i > 0 && window.earliest == solution.taps[i - 1] + 1;
        if (!previousTapLimits && window.frame - window.earliest < DecisionWindows::kReach) {
            EXPECT_FALSE(passes(i, window.earliest - 1)) << "the window could start earlier";
        }
    }
}

TEST(DecisionWindowsDifficultyTest, TighterOrDenserDecisionsScoreHigher) {
    // 60 fps: a window of 6 frames is 100 ms and counts 1; a run of 600 frames is 10 s.
    const std::vector<DecisionWindow> loose(4, {100, 95, 106});   // 12 frames: 200 ms
    const std::vector<DecisionWindow> tight(4, {100, 98, 103});   // 6 frames: 100 ms
    const std::vector<DecisionWindow> razor(4, {100, 100, 100});  // 1 frame, counted as 50 ms
    EXPECT_DOUBLE_EQ(DecisionWindows::difficulty(loose, 600, 60), 2.0);
    EXPECT_DOUBLE_EQ(DecisionWindows::difficulty(tight, 600, 60), 4.0);
    EXPECT_DOUBLE_EQ(DecisionWindows::difficulty(razor, 600, 60), 8.0);
    EXPECT_DOUBLE_EQ(DecisionWindows::difficulty(tight, 1200, 60), 2.0);
    EXPECT_DOUBLE_EQ(DecisionWindows::difficulty({}, 0, 60), 0.0);
}

}  // namespace
}  // namespace orbitra::test
