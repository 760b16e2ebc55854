#include <gtest/gtest.h>

#include <string>

#include "PlayerFixture.h"
#include "orbitra/Animation.h"

namespace orbitra::test {
namespace {

class PlayerBodyTest : public PlayerFixture {
protected:
    // The first tap's drop, then the run under way once the trail shows.
    void startRun() {
        // The wait covers the whole drop. Starting the run sooner would have it under way before
        // the first trail is showing.
        body().DropAnimation();
        seconds(1.5);
        gameManager::gameStart = true;
    }
    // What the controller does for the body when a run is continued.
    void continueRun() {
        // The screen is closed and the run restarted before the holder is moved back and the body
        // shown again.
        object("continueScreen").setActive(false);
        gameManager::gameStart = true;
        holder().getComponent<playerHolder>()->backwardPos();
        body().showMe();
    }
    void hitHurdle() {
        // Contact is noticed only when a frame runs, so placing the hurdle alone changes nothing.
        placeOnBody("hurdle");
        frames(1);
    }
    std::string lastClip() { return object("body0").getComponent<AnimationPlayer>()->lastClip(); }
};

TEST_F(PlayerBodyTest, AtCreationTheFirstTrailIsHidden) {
    play();
    EXPECT_FALSE(shown("trail1"));
    EXPECT_FALSE(shown("trail2"));
}

TEST_F(PlayerBodyTest, TheDropPlaysHalfASecondAfterTheFirstTapAndTheTrailShowsAtOneAndAHalf) {
    play();
    body().DropAnimation();
    // At 60 frames a second, half a second is frame 30 and one and a half seconds is frame 90 (29
    // + 1 + 59 + 1). Checking one frame before and on each mark pins the timing to the exact
    // frame.
    frames(29);
    EXPECT_EQ(lastClip(), "");
    frames(1);
    EXPECT_EQ(lastClip(), "playerDrop");
    frames(59);
    EXPECT_FALSE(shown("trail1"));
    frames(1);
    EXPECT_TRUE(shown("trail1"));
    EXPECT_FALSE(shown("trail2"));
}

TEST_F(PlayerBodyTest, AHurdleBeforeTheRunMovesEndsNothing) {
    play();
    body().DropAnimation();
    seconds(1.0);
    hitHurdle();
    EXPECT_FALSE(shown("continueScreen"));
    EXPECT_EQ(copiesOf("wreck"), 0);
    EXPECT_TRUE(bodyIsSolid());
    // The drop must carry on past the hurdle: its trail still appears once one and a half seconds
    // are up.
    seconds(0.5);
    EXPECT_TRUE(shown("trail1"));
}

TEST_F(PlayerBodyTest, AHurdleStopsTheRunLeavesTheWreckAndOpensTheContinueScreen) {
    play();
    pivot().changeTouch();
    startRun();
    seconds(0.7);
    // The pose is read before the hit, and the wreck must match it exactly, so the body may not
    // move on in the frame that ends the run.
    const Vec3 place = object("body0").transform().position();
    const Quat facing = object("body0").transform().rotation();

    hitHurdle();
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_TRUE(shown("continueScreen"));
    EXPECT_FALSE(bodyIsSolid());
    EXPECT_FALSE(shown("trail1"));
    EXPECT_FALSE(shown("trail2"));
    ASSERT_EQ(copiesOf("wreck"), 1);
    const GameObject& wreck = object("wreck");
    EXPECT_EQ(wreck.transform().position(), place);
    EXPECT_EQ(wreck.transform().rotation(), facing);

    // The pivot and the holder stop where the hit found them.
    const float yaw = pivotYaw();
    const Vec3 stopped = holder().transform().position();
    seconds(1.0);
    EXPECT_EQ(pivotYaw(), yaw);
    EXPECT_EQ(holder().transform().position(), stopped);
}

TEST_F(PlayerBodyTest, TwoHurdlesInOneFrameEndTheRunOnce) {
    play();
    startRun();
    placeOnBody("hurdle");
    placeOnBody("hurdle");
    frames(1);
    EXPECT_EQ(copiesOf("wreck"), 1);
    EXPECT_TRUE(shown("continueScreen"));
    // The controller heard of one hit: its interstitial countdown moved one step.
    EXPECT_EQ(gameManager::showPhotoAd, 2);
}

TEST_F(PlayerBodyTest, EachContinueShowsTheOtherTrailThanTheOneHiddenAtTheHit) {
    play();
    startRun();
    // The drop leaves trail1 showing, so the first hit hides that one and the first continue
    // brings up trail2. From then on they swap at every continue.
    for (const char* expected : {"trail2", "trail1", "trail2", "trail1"}) {
        SCOPED_TRACE(expected);
        hitHurdle();
        EXPECT_FALSE(shown("trail1"));
        EXPECT_FALSE(shown("trail2"));
        continueRun();
        frames(1);
        EXPECT_TRUE(gameManager::gameStart);
        EXPECT_TRUE(bodyIsSolid());
        EXPECT_TRUE(shown(expected));
        EXPECT_EQ(shown("trail1") + shown("trail2"), 1);
    }
    // Each hit leaves its own wreck, and continuing does not clear the earlier ones away.
    EXPECT_EQ(copiesOf("wreck"), 4);
}

TEST_F(PlayerBodyTest, TheFinishClearsTheLevelOnlyOnce) {
    play();
    startRun();
    GameObject& finish = placeOnBody("finish");
    frames(1);
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_TRUE(shown("levelClearScreen"));
    EXPECT_EQ(settings.get("gameLevel"), 1);

    // Out of the finish volume and in again.
    const Vec3 at = finish.transform().position();
    // The frame spent 50 units away lets the contact end, so moving back counts as a new entry.
    // Without it the second touch would not be tested at all.
    finish.transform().setPosition(at + Vec3{0, 50, 0});
    frames(1);
    finish.transform().setPosition(at);
    frames(1);
    EXPECT_EQ(settings.get("gameLevel"), 1);
    EXPECT_EQ(copiesOf("wreck"), 0);
}

// A continue steps the holder back 30 units; a hurdle there was met before any input could avoid
// it. The body passes through it, then is solid again, and a hurdle it meets anew still hits, also
// while it is still inside the first.
TEST_F(PlayerBodyTest, AContinueIntoAHurdlePassesThroughItAndANewHurdleStillHits) {
    const struct {
        const char* when;
        double secondsBeforeTheNewHurdle;
        bool solidByThen;
    } cases[] = {{"still inside the first", 0.0, false}, {"out of it", 1.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        play();
        startRun();
        hitHurdle();
        instantiate("hurdle", object("body0").transform().position() - Vec3{0, 0, 30});
        continueRun();
        frames(1);
        EXPECT_TRUE(gameManager::gameStart);
        EXPECT_FALSE(bodyIsSolid());
        seconds(c.secondsBeforeTheNewHurdle);
        EXPECT_TRUE(gameManager::gameStart);
        EXPECT_EQ(bodyIsSolid(), c.solidByThen);
        EXPECT_EQ(copiesOf("wreck"), 1);
        hitHurdle();
        EXPECT_FALSE(gameManager::gameStart);
        EXPECT_TRUE(shown("continueScreen"));
        EXPECT_EQ(copiesOf("wreck"), 2);
    }
}

// A hurdle taken out of the track while the body is inside it ends its contact without an exit:
// the body is solid again all the same.
TEST_F(PlayerBodyTest, AHurdleThatGoesWhileTheBodyIsInsideItLetsTheBodyBeSolid) {
    play();
    startRun();
    hitHurdle();
    GameObject& hurdle = instantiate("hurdle", object("body0").transform().position() - Vec3{0, 0, 30});
    continueRun();
    frames(1);
    ASSERT_FALSE(bodyIsSolid());
    hurdle.setActive(false);
    frames(1);
    EXPECT_TRUE(bodyIsSolid());
    EXPECT_TRUE(gameManager::gameStart);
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
        // Playing again for each case starts the count of taps afresh; otherwise the turns of one
        // case would carry over into the next.
        play();
        for (int tap = 0; tap < c.taps; ++tap) {
            pivot().changeTouch();
            // A frame after every tap lets that turn be handled before the next tap comes.
            frames(1);
        }
        EXPECT_EQ(body().lookingLeft, c.lookingLeft);
        EXPECT_EQ(lastClip(), c.lastClip);
    }
}

}  // namespace
}  // namespace orbitra::test
