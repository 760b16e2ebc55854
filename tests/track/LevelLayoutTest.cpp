/*
 * Stores a level number, loads the track scene and asks the spawner for that level, then checks
 * the segments, the labels and the progress bar. Past the last level the same call lays an endless
 * track instead. The bar tests move the holder along z and read the fill after a frame, and the
 * last test checks that loading the scene clears frameManager's class-level run state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TrackFixture.h"
#include "orbitra/Ui.h"

namespace orbitra::test {
namespace {

class LevelLayoutTest : public TrackFixture {
protected:
    // The scene with "gameLevel" stored, after the first tap asked for the level's track.
    void layLevel(int32_t storedLevel) {
        // The level is stored before the scene loads, so it is in place for whatever reads it from
        // then on.
        settings.set("gameLevel", storedLevel);
        play("Track");
        spawner().spawnFrame_Level();
        frames(1);
    }
    float barFill() { return object("levelSlider").getComponent<Image>()->fillAmount(); }
};

struct LevelCase {
    int32_t stored;
    std::vector<std::string> track;
    const char* current;
    const char* next;
};

TEST_F(LevelLayoutTest, AStoredLevelLaysItsThreeSegmentsAndTheFinish) {
    // The stored number counts from zero: level n uses templates 3n to 3n + 2 and shows n + 1 and
    // n + 2. For 59 that is frame177 to frame179, with labels "60" and "61".
    const LevelCase cases[] = {
        {0, {"frame0@40", "frame1@80", "frame2@120", "finish@160"}, "1", "2"},
        {1, {"frame3@40", "frame4@80", "frame5@120", "finish@160"}, "2", "3"},
        {59, {"frame177@40", "frame178@80", "frame179@120", "finish@160"}, "60", "61"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.stored);
        layLevel(c.stored);
        EXPECT_EQ(segmentsLaid(), c.track);
        EXPECT_EQ(text("pre"), c.current);
        EXPECT_EQ(text("post"), c.next);
        EXPECT_TRUE(object("levelSlider").getComponent<Image>()->enabled);
        EXPECT_FALSE(object("endlessText").activeSelf());
        EXPECT_FALSE(frameManager::randomFrameBool);
        EXPECT_FALSE(frameManager::canCount);
    }
}

TEST_F(LevelLayoutTest, AbsentLevelKeyStartsAtTheFirstLevel) {
    play("Track");
    spawner().spawnFrame_Level();
    frames(1);
    // Without a stored level the track is the same as for a stored 0.
    EXPECT_EQ(segmentsLaid(), (std::vector<std::string>{"frame0@40", "frame1@80", "frame2@120", "finish@160"}));
}

TEST_F(LevelLayoutTest, AllLevelsClearedLaysTheEndlessTrackInLevelMode) {
    // Stored levels 0 to 59 have their own track, so 60 is the first value past the end; larger
    // ones behave alike.
    for (const int32_t stored : {60, 61, 1000}) {
        SCOPED_TRACE(stored);
        layLevel(stored);
        const std::vector<std::string> track = segmentsLaid();
        ASSERT_EQ(track.size(), 3u);
        EXPECT_TRUE(track[0].ends_with("@40") && track[1].ends_with("@80") && track[2].ends_with("@120"));
        EXPECT_EQ(std::count(track.begin(), track.end(), "finish@160"), 0);
        EXPECT_EQ(text("pre"), "");
        EXPECT_EQ(text("post"), "");
        EXPECT_EQ(text("endlessText"), "1");
        EXPECT_TRUE(object("endlessText").activeSelf());
        EXPECT_TRUE(object("ultimate").activeSelf());
        EXPECT_FALSE(object("levelSlider").getComponent<Image>()->enabled);
        // The bar disappears through its disabled Image; the object itself stays active.
        EXPECT_TRUE(object("levelSlider").activeSelf());
        EXPECT_TRUE(frameManager::randomFrameBool);
    }
}

TEST_F(LevelLayoutTest, ProgressBarFollowsTheHolderTowardsTheFinish) {
    struct Case {
        float holderZ;
        float fill;
    };
    // The fill is the holder's z over the finish at 160, held between 0 and 1: 40 / 160 = 0.25,
    // while -12 gives 0 and 230 gives 1.
    const Case cases[] = {{0, 0}, {40, 0.25f}, {80, 0.5f}, {-12, 0}, {160, 1}, {230, 1}, {120, 0.75f}};
    play("Track");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holderZ);
        moveTo("holder", {0, 0, c.holderZ});
        frames(1);
        EXPECT_FLOAT_EQ(barFill(), c.fill);
    }
}

TEST_F(LevelLayoutTest, ProgressBarRunsBeforeTheFirstTapAndDuringALevel) {
    play("Track");
    EXPECT_FLOAT_EQ(barFill(), 0.0f);
    spawner().spawnFrame_Level();
    moveTo("holder", {0, 0, 100});
    frames(1);
    EXPECT_FLOAT_EQ(barFill(), 0.625f);
}

TEST_F(LevelLayoutTest, ProgressBarStopsForGoodOnceEndlessStarts) {
    play("Track");
    moveTo("holder", {0, 0, 40});
    frames(1);
    spawner().spawnFrame_Endless();
    // The fill stays at 40 / 160 = 0.25 from before the start, even at 160, where a running bar
    // would be full.
    for (const float z : {80.0f, 160.0f, 400.0f}) {
        moveTo("holder", {0, 0, z});
        seconds(1);
        EXPECT_FLOAT_EQ(barFill(), 0.25f);
    }
}

TEST_F(LevelLayoutTest, EverySceneLoadResetsTheRunState) {
    // Each field starts at a value the load must change, so a skipped reset shows up.
    frameManager::randomFrameBool = true;
    frameManager::canCount = true;
    frameManager::scorePointer = 99;
    play("Track");
    EXPECT_FALSE(frameManager::randomFrameBool);
    EXPECT_FALSE(frameManager::canCount);
    EXPECT_EQ(frameManager::scorePointer, 0);
}

}  // namespace
}  // namespace orbitra::test
