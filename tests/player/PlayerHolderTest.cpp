/*
 * Runs the player's scene frame by frame and measures how far the holder is carried along z: at
 * both speeds, before a run, and after a continue has set it back. The tests steer it through two
 * statics, the speed multiplier and the run flag. Any test that raises the flag does so after
 * play(), because play() clears it.
 */
#include <gtest/gtest.h>

#include "PlayerFixture.h"

namespace orbitra::test {
namespace {

// Single-precision steps of 1/60 s add up to this much rounding over a few seconds.
constexpr float kDistanceTolerance = 1e-3f;

class PlayerHolderTest : public PlayerFixture {};

struct ForwardCase {
    float multiplier;
    float unitsPerSecond;
};

TEST_F(PlayerHolderTest, ARunCarriesTheHolderAlongTheTrackAtItsSpeed) {
    const ForwardCase cases[] = {{1.0f, 3.8f}, {2.0f, 7.6f}};
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(c.multiplier);
        play();
        // Set after play(), since building the scene puts the multiplier back to 1.
        playerHolder::speed = c.multiplier;
        gameManager::gameStart = true;
        seconds(2.0);
        const Vec3 at = holder().transform().position();
        EXPECT_NEAR(at.z, 2.0f * c.unitsPerSecond, kDistanceTolerance);
        EXPECT_EQ(at.x, 0.0f);
        EXPECT_EQ(at.y, 1.0f);
    }
}

TEST_F(PlayerHolderTest, OneSegmentTakesAboutTenAndAHalfSeconds) {
    play();
    gameManager::gameStart = true;
    // At 3.8 units a second, 10.5 s covers 39.9 units and 10.6 s covers 40.28, so the 40-unit mark
    // falls between the two checks.
    seconds(10.5);
    EXPECT_LT(holder().transform().position().z, 40.0f);
    seconds(0.1);
    EXPECT_GT(holder().transform().position().z, 40.0f);
}

TEST_F(PlayerHolderTest, NothingMovesBeforeTheRun) {
    play();
    seconds(3.0);
    EXPECT_EQ(holder().transform().position(), (Vec3{0, 1, 0}));
}

TEST_F(PlayerHolderTest, EveryNewHolderStartsAtNormalSpeed) {
    playerHolder::speed = 2.0f;
    play();
    EXPECT_EQ(playerHolder::speed, 1.0f);
}

TEST_F(PlayerHolderTest, AContinueFromOneHundredRestartsAtSeventyKeepingTheTurn) {
    play();
    pivot().touched = true;
    gameManager::gameStart = true;
    seconds(0.5);
    gameManager::gameStart = false;
    holder().transform().setPosition({0.0f, 1.0f, 100.0f});
    // Half a second of turning has moved the pivot off identity, so a reset would show.
    const Quat turn = object("pivot").transform().localRotation();

    holder().getComponent<playerHolder>()->backwardPos();
    EXPECT_EQ(holder().transform().position(), (Vec3{0, 1, 70}));
    EXPECT_EQ(object("pivot").transform().localRotation(), turn);

    gameManager::gameStart = true;
    seconds(1.0);
    EXPECT_NEAR(holder().transform().position().z, 73.8f, kDistanceTolerance);
}

}  // namespace
}  // namespace orbitra::test
