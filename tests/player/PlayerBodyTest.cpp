#include <gtest/gtest.h>

#include <string>

#include "orbitra/AnimationPlayer.h"
#include "PlayerFixture.h"

namespace orbitra::test {
namespace {

class PlayerBodyTest : public PlayerFixture {
protected:
    // The first tap's drop, then the run under way once the trail shows.
    void startRun() {
        body().DropAnimation();
        runSeconds(1.5);
        gameManager::gameStart = true;
    }
    // What the controller does for the body when a run is continued.
    void continueRun() {
        named("continueScreen").setActive(false);
        gameManager::gameStart = true;
        holder().getComponent<playerHolder>()->backwardPos();
        body().showMe();
    }
    void hitHurdle() {
        placeOnBody("hurdle");
        runFrames(1);
    }
    std::string lastClip() { return named("body0").getComponent<AnimationPlayer>()->lastClip(); }
};

TEST_F(PlayerBodyTest, AtCreationTheFirstTrailIsHidden) {
    play();
    EXPECT_FALSE(shown("trail1"));
    EXPECT_FALSE(shown("trail2"));
}

TEST_F(PlayerBodyTest, TheDropPlaysHalfASecondAfterTheFirstTapAndTheTrailShowsAtOneAndAHalf) {
    play();
    body().DropAnimation();
    runFrames(29);
    EXPECT_EQ(lastClip(), "");
    runFrames(1);
    EXPECT_EQ(lastClip(), "playerDrop");
    runFrames(59);
    EXPECT_FALSE(shown("trail1"));
    runFrames(1);
    EXPECT_TRUE(shown("trail1"));
    EXPECT_FALSE(shown("trail2"));
}

TEST_F(PlayerBodyTest, AHurdleBeforeTheRunMovesEndsNothing) {
    play();
    body().DropAnimation();
    runSeconds(1.0);
    hitHurdle();
    EXPECT_FALSE(shown("continueScreen"));
    EXPECT_EQ(copiesOf("wreck"), 0);
    EXPECT_TRUE(bodyIsSolid());
    runSeconds(0.5);
    EXPECT_TRUE(shown("trail1"));
}

TEST_F(PlayerBodyTest, AHurdleStopsTheRunLeavesTheWreckAndOpensTheContinueScreen) {
    play();
    pivot().changeTouch();
    startRun();
    runSeconds(0.7);
    const Vec3 place = named("body0").transform().position();
    const Quat facing = named("body0").transform().rotation();

    hitHurdle();
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_TRUE(shown("continueScreen"));
    EXPECT_FALSE(bodyIsSolid());
    EXPECT_FALSE(shown("trail1"));
    EXPECT_FALSE(shown("trail2"));
    ASSERT_EQ(copiesOf("wreck"), 1);
    const GameObject& wreck = named("wreck");
    EXPECT_EQ(wreck.transform().position(), place);
    EXPECT_EQ(wreck.transform().rotation(), facing);

    // The pivot and the holder stop where the hit found them.
    const float yaw = pivotYaw();
    const Vec3 stopped = holder().transform().position();
    runSeconds(1.0);
    EXPECT_EQ(pivotYaw(), yaw);
    EXPECT_EQ(holder().transform().position(), stopped);
}

TEST_F(PlayerBodyTest, TwoHurdlesInOneFrameEndTheRunOnce) {
    play();
    startRun();
    placeOnBody("hurdle");
    placeOnBody("hurdle");
    runFrames(1);
    EXPECT_EQ(copiesOf("wreck"), 1);
    EXPECT_TRUE(shown("continueScreen"));
    // The controller heard of one hit: its interstitial countdown moved one step.
    EXPECT_EQ(gameManager::showPhotoAd, 2);
}

TEST_F(PlayerBodyTest, EachContinueShowsTheOtherTrailThanTheOneHiddenAtTheHit) {
    play();
    startRun();
    for (const char* expected : {"trail2", "trail1", "trail2", "trail1"}) {
        SCOPED_TRACE(expected);
        hitHurdle();
        EXPECT_FALSE(shown("trail1"));
        EXPECT_FALSE(shown("trail2"));
        continueRun();
        runFrames(1);
        EXPECT_TRUE(gameManager::gameStart);
        EXPECT_TRUE(bodyIsSolid());
        EXPECT_TRUE(shown(expected));
        EXPECT_EQ(shown("trail1") + shown("trail2"), 1);
    }
    EXPECT_EQ(copiesOf("wreck"), 4);
}

TEST_F(PlayerBodyTest, TheFinishClearsTheLevelOnlyOnce) {
    play();
    startRun();
    GameObject& finish = placeOnBody("finish");
    runFrames(1);
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_TRUE(shown("levelClearScreen"));
    EXPECT_EQ(h.settings.get("gameLevel"), 1);

    // Out of the finish volume and in again.
    const Vec3 at = finish.transform().position();
    finish.transform().setPosition(at + Vec3{0, 50, 0});
    runFrames(1);
    finish.transform().setPosition(at);
    runFrames(1);
    EXPECT_EQ(h.settings.get("gameLevel"), 1);
    EXPECT_EQ(copiesOf("wreck"), 0);
}

struct TapCase {
    int taps;
    bool lookingLeft;
    const char* lastClip;
};

TEST_F(PlayerBodyTest, TapsAlternateTheTurnClipsStartingLeftToRight) {
    const TapCase cases[] = {
        {1, false, "PlayerLtoR"},
        {2, true, "playerRtoL"},
        {3, false, "PlayerLtoR"},
        {4, true, "playerRtoL"},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.taps);
        play();
        for (int tap = 0; tap < c.taps; ++tap) {
            pivot().changeTouch();
            runFrames(1);
        }
        EXPECT_EQ(body().lookingLeft, c.lookingLeft);
        EXPECT_EQ(lastClip(), c.lastClip);
    }
}

}  // namespace
}  // namespace orbitra::test
