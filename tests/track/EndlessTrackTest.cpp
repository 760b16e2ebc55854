/*
 * Starts an endless run with spawnFrame_Endless and follows it frame by frame: the segments laid
 * at the start, the pace of the score, and which templates random segments use. Tests read the
 * score and the counting flag straight from frameManager's class-level fields, while the spawner
 * instance holds the current interval `t` and the position of the last segment. Times are turned
 * into frames at 60 per second.
 */
#include <gtest/gtest.h>

#include <set>

#include "TrackFixture.h"
#include "orbitra/Ui.h"

namespace orbitra::test {
namespace {

constexpr int kTemplates = 5;

class EndlessTrackTest : public TrackFixture {
protected:
    // The scene after the first tap of an endless run; returns the frame the run started in.
    uint64_t startEndless(int templates = kTemplates) {
        play("Track");
        useTemplates("frame", templates);
        spawner().spawnFrame_Endless();
        // No frame runs between the spawner call and this return, so a rise exactly one second
        // into the run is reported as 60.
        return engine().frame();
    }
    std::string scoreText() { return object("endlessText").getComponent<TextLabel>()->text; }
    // Frames, counted from `from`, at which the score rose during the next `seconds`.
    std::vector<uint64_t> scoreRises(uint64_t from, double seconds) {
        std::vector<uint64_t> rises;
        const int count = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < count; ++i) {
            const int32_t before = frameManager::scorePointer;
            frames(1);
            // A change of any size adds one entry, so the list tells when the score moved, not by
            // how much.
            if (frameManager::scorePointer != before) {
                rises.push_back(engine().frame() - from);
            }
        }
        return rises;
    }
};

TEST_F(EndlessTrackTest, TheRunStartsWithThreeSegmentsAndTheScoreAtOne) {
    startEndless();
    EXPECT_EQ(scoreText(), "1");
    EXPECT_EQ(frameManager::scorePointer, 1);
    const std::vector<std::string> track = segmentsLaid();
    ASSERT_EQ(track.size(), 3u);
    // Only the positions are checked here, because the template behind each segment is drawn at
    // random.
    EXPECT_TRUE(track[0].ends_with("@40") && track[1].ends_with("@80") && track[2].ends_with("@120"));
    EXPECT_EQ(object("pre").getComponent<TextLabel>()->text, "");
    EXPECT_EQ(object("post").getComponent<TextLabel>()->text, "");
    EXPECT_TRUE(object("endlessText").activeSelf());
    EXPECT_TRUE(object("ultimate").activeSelf());
    EXPECT_FALSE(object("levelSlider").getComponent<Image>()->enabled);
    EXPECT_TRUE(frameManager::randomFrameBool);
    EXPECT_TRUE(frameManager::canCount);
}

TEST_F(EndlessTrackTest, ThePointsComeASecondApartUntilTheFirstIntervalStep) {
    const uint64_t start = startEndless();
    const std::vector<uint64_t> rises = scoreRises(start, 5.0);
    EXPECT_EQ(rises, (std::vector<uint64_t>{60, 120, 180, 240, 300}));
    // The run starts at one point, so five rises make six.
    EXPECT_EQ(scoreText(), "6");
}

TEST_F(EndlessTrackTest, TheIntervalShrinksEightTimesInFortySecondsAndThenHolds) {
    struct Sample {
        double seconds;
        float interval;
    };
    // Each step takes 0.1 off in single precision, so the values sit a hair below the decimals.
    const Sample samples[] = {{4.5, 1.0f},          {5.5, 0.899999976f},  {10.5, 0.799999952f}, {15.5, 0.699999928f},
                              {20.5, 0.599999905f}, {25.5, 0.499999911f}, {30.5, 0.399999917f}, {35.5, 0.299999923f},
                              {39.5, 0.299999923f}, {40.5, 0.199999928f}, {45.5, 0.199999928f}, {90.0, 0.199999928f}};
    startEndless();
    double now = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.seconds);
        // Sample times count from the start of the run, so only the difference to the previous
        // sample is run. The samples keep half a second or more away from the steps at 5, 10, ...
        // 40 seconds; eight steps of 0.1 take the interval from 1.0 to about 0.2.
        seconds(s.seconds - now);
        now = s.seconds;
        EXPECT_EQ(spawner().t, s.interval);
    }
}

TEST_F(EndlessTrackTest, AfterFortySecondsTheScoreGainsFivePointsASecond) {
    startEndless();
    seconds(50);
    const int32_t before = frameManager::scorePointer;
    seconds(10);
    // The last step came at 40 seconds, so the interval is about 0.2 throughout this window: 10 /
    // 0.2 = 50 points.
    EXPECT_EQ(frameManager::scorePointer - before, 50);
}

TEST_F(EndlessTrackTest, TheScoreHoldsWhileCountingIsOffAndResumesWithinASecond) {
    startEndless();
    seconds(2.5);
    frameManager::canCount = false;  // the player was hit
    const int32_t held = frameManager::scorePointer;
    seconds(4);
    EXPECT_EQ(frameManager::scorePointer, held);
    EXPECT_EQ(scoreText(), std::to_string(held));

    frameManager::canCount = true;  // the run continues
    const uint64_t resumed = engine().frame();
    const std::vector<uint64_t> rises = scoreRises(resumed, 1.0);
    // One rise, not several: the four seconds spent on hold are not made up for afterwards.
    ASSERT_EQ(rises.size(), 1u);
    EXPECT_LE(rises[0], 60u);
    EXPECT_EQ(scoreText(), std::to_string(held + 1));
}

TEST_F(EndlessTrackTest, RandomSegmentsNeverUseTheFirstTwoOrTheLastTemplate) {
    struct Case {
        int templates;
        std::set<std::string> drawn;
    };
    // With five templates the draw covers frame2 and frame3, with eight frame2 to frame6, so the
    // last one is left out. Three templates are the exception: frame2 is then also the last, and
    // is still used.
    const Case cases[] = {
        {3, {"frame2"}},
        {4, {"frame2"}},
        {5, {"frame2", "frame3"}},
        {8, {"frame2", "frame3", "frame4", "frame5", "frame6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templates);
        startEndless(c.templates);
        // The start has already laid three segments, so 197 more make 200, the last of them at 200
        // * 40 = 8000.
        for (int i = 0; i < 197; ++i) {
            spawner().randomFrame();
        }
        std::set<std::string> drawn;
        int32_t expectedZ = 40;
        for (const std::string& laid : segmentsLaid()) {
            const std::size_t at = laid.find('@');
            drawn.insert(laid.substr(0, at));
            EXPECT_EQ(laid.substr(at + 1), std::to_string(expectedZ));
            expectedZ += 40;
        }
        // Equality works both ways: no other template may appear, and each listed one must turn up
        // at least once in the 200 segments.
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(spawner().framePointer, 200 * 40);
    }
}

}  // namespace
}  // namespace orbitra::test
