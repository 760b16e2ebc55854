#include <gtest/gtest.h>

#include <algorithm>

#include "orbitra/Image.h"
#include "orbitra/TextLabel.h"
#include "TrackFixture.h"

namespace orbitra::test {
namespace {

constexpr int kAllTemplates = 180;

class LevelLayoutTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        writeSegments(folder, kAllTemplates);
    }
    // The scene with "gameLevel" stored, after the first tap asked for the level's track.
    void layLevel(int32_t storedLevel) {
        h.settings.set("gameLevel", storedLevel);
        play(spawnerScene(kAllTemplates));
        spawner().spawnFrame_Level();
        h.engine->runFrame();
    }
    std::string label(std::string_view name) { return named(name).getComponent<TextLabel>()->text; }
    float barFill() { return named("levelSlider").getComponent<Image>()->fillAmount(); }
};

struct LevelCase {
    int32_t stored;
    std::vector<std::string> track;
    const char* current;
    const char* next;
};

TEST_F(LevelLayoutTest, AStoredLevelLaysItsThreeSegmentsAndTheFinish) {
    const LevelCase cases[] = {
        {0, {"frame0@40", "frame1@80", "frame2@120", "finish@160"}, "1", "2"},
        {1, {"frame3@40", "frame4@80", "frame5@120", "finish@160"}, "2", "3"},
        {59, {"frame177@40", "frame178@80", "frame179@120", "finish@160"}, "60", "61"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.stored);
        layLevel(c.stored);
        EXPECT_EQ(segmentsLaid(), c.track);
        EXPECT_EQ(label("pre"), c.current);
        EXPECT_EQ(label("post"), c.next);
        EXPECT_TRUE(named("levelSlider").getComponent<Image>()->enabled);
        EXPECT_FALSE(named("endlessText").activeSelf());
        EXPECT_FALSE(frameManager::randomFrameBool);
        EXPECT_FALSE(frameManager::canCount);
    }
}

TEST_F(LevelLayoutTest, AbsentLevelKeyStartsAtTheFirstLevel) {
    play(spawnerScene(kAllTemplates));
    spawner().spawnFrame_Level();
    h.engine->runFrame();
    EXPECT_EQ(segmentsLaid(), (std::vector<std::string>{"frame0@40", "frame1@80", "frame2@120", "finish@160"}));
}

TEST_F(LevelLayoutTest, AllLevelsClearedLaysTheEndlessTrackInLevelMode) {
    for (const int32_t stored : {60, 61, 1000}) {
        SCOPED_TRACE(stored);
        layLevel(stored);
        const std::vector<std::string> track = segmentsLaid();
        ASSERT_EQ(track.size(), 3u);
        EXPECT_TRUE(track[0].ends_with("@40") && track[1].ends_with("@80") && track[2].ends_with("@120"));
        EXPECT_EQ(std::count(track.begin(), track.end(), "finish@160"), 0);
        EXPECT_EQ(label("pre"), "");
        EXPECT_EQ(label("post"), "");
        EXPECT_EQ(label("endlessText"), "1");
        EXPECT_TRUE(named("endlessText").activeSelf());
        EXPECT_TRUE(named("ultimate").activeSelf());
        EXPECT_FALSE(named("levelSlider").getComponent<Image>()->enabled);
        EXPECT_TRUE(named("levelSlider").activeSelf());
        EXPECT_TRUE(frameManager::randomFrameBool);
    }
}

TEST_F(LevelLayoutTest, ProgressBarFollowsTheHolderTowardsTheFinish) {
    struct Case {
        float holderZ;
        float fill;
    };
    const Case cases[] = {{0, 0}, {40, 0.25f}, {80, 0.5f}, {-12, 0}, {160, 1}, {230, 1}, {120, 0.75f}};
    play(spawnerScene(kAllTemplates));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holderZ);
        moveTo("holder", {0, 0, c.holderZ});
        h.engine->runFrame();
        EXPECT_FLOAT_EQ(barFill(), c.fill);
    }
}

TEST_F(LevelLayoutTest, ProgressBarRunsBeforeTheFirstTapAndDuringALevel) {
    play(spawnerScene(kAllTemplates));
    EXPECT_FLOAT_EQ(barFill(), 0.0f);
    spawner().spawnFrame_Level();
    moveTo("holder", {0, 0, 100});
    h.engine->runFrame();
    EXPECT_FLOAT_EQ(barFill(), 0.625f);
}

TEST_F(LevelLayoutTest, ProgressBarStopsForGoodOnceEndlessStarts) {
    play(spawnerScene(kAllTemplates));
    moveTo("holder", {0, 0, 40});
    h.engine->runFrame();
    spawner().spawnFrame_Endless();
    for (const float z : {80.0f, 160.0f, 400.0f}) {
        moveTo("holder", {0, 0, z});
        runSeconds(1);
        EXPECT_FLOAT_EQ(barFill(), 0.25f);
    }
}

TEST_F(LevelLayoutTest, EverySceneLoadResetsTheRunState) {
    frameManager::randomFrameBool = true;
    frameManager::canCount = true;
    frameManager::scorePointer = 99;
    play(spawnerScene(kAllTemplates));
    EXPECT_FALSE(frameManager::randomFrameBool);
    EXPECT_FALSE(frameManager::canCount);
    EXPECT_EQ(frameManager::scorePointer, 0);
}

}  // namespace
}  // namespace orbitra::test
