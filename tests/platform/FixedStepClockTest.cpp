/*
 * Checks how passing real time is turned into whole simulation frames of 1/60 s, at most 4 a call.
 */
#include <gtest/gtest.h>

#include "engine/FixedStepClock.h"

namespace orbitra {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(FixedStepClockTest, FirstCallStartsTheClockWithoutFrames) {
    FixedStepClock clock(kFrame, 4);
    EXPECT_EQ(clock.framesDue(100.0), 0);
    EXPECT_EQ(clock.framesDue(100.0 + kFrame), 1);
}

TEST(FixedStepClockTest, DisplayRatesGiveTheFramesRealTimeAsksFor) {
    struct Case {
        double displayHz;
        int displayFrames;
        int simulatedFrames;
    };
    // A second of display frames always gives a second of simulation, whatever the display rate.
    for (const Case& c : {Case{60, 60, 60}, Case{144, 144, 60}, Case{30, 30, 60}, Case{50, 50, 60}}) {
        FixedStepClock clock(kFrame, 4);
        clock.framesDue(0.0);
        int total = 0;
        for (int i = 1; i <= c.displayFrames; ++i) {
            // At 144 Hz many calls give 0 frames, at 30 Hz a call gives about 2; only the sum is
            // fixed.
            total += clock.framesDue(i / c.displayHz);
        }
        EXPECT_EQ(total, c.simulatedFrames) << c.displayHz << " Hz";
    }
}

TEST(FixedStepClockTest, StallIsBoundedAndItsTimeDropped) {
    FixedStepClock clock(kFrame, 4);
    clock.framesDue(0.0);
    // 2 s would be 120 frames; 4 are given and the rest forgotten, so the next call owes only 1.
    EXPECT_EQ(clock.framesDue(2.0), 4);
    EXPECT_EQ(clock.framesDue(2.0 + kFrame), 1);
}

TEST(FixedStepClockTest, RestartForgetsTheTimeThatPassed) {
    FixedStepClock clock(kFrame, 4);
    clock.framesDue(0.0);
    // The next call counts as a first call again, so the 60 s give no frames.
    clock.restart();
    EXPECT_EQ(clock.framesDue(60.0), 0);
    EXPECT_EQ(clock.framesDue(60.0 + 2 * kFrame), 2);
}

}  // namespace
}  // namespace orbitra
