#include <gtest/gtest.h>

#include <array>

#include "PlayerFixture.h"

namespace orbitra::test {
namespace {

constexpr float kDegreesTolerance = 0.05f;

class RotatePivotTest : public PlayerFixture {
protected:
    // In the order of the character numbers, so index n is character n.
    std::array<bool, 3> charactersShown() { return {shown("body0"), shown("body1"), shown("body2")}; }
};

struct StoredCharacterCase {
    int32_t stored;
    std::array<bool, 3> shown;
    float rate;
};

TEST_F(RotatePivotTest, TheStoredCharacterIsShownWithItsRate) {
    const StoredCharacterCase cases[] = {
        {0, {true, false, false}, 2.0f},
        {1, {false, true, false}, 2.5f},
        {2, {false, false, true}, 3.0f},
        // A character this small scene has no body for: none is shown and the rate stays as it was made.
        {3, {false, false, false}, 2.0f},
        // No character at all: the stored index is mended to the first one.
        {-1, {true, false, false}, 2.0f},
        {12, {true, false, false}, 2.0f},
        // A character that was never bought: mended to the first one as well.
        {4, {true, false, false}, 2.0f},
    };
    // The stored characters were bought, as a player's would be.
    for (const char* bought : {"playerLocker1", "playerLocker2", "playerLocker3"}) {
        settings.set(bought, 1);
    }
    for (const StoredCharacterCase& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.set("playerPointer", c.stored);
        play();
        EXPECT_EQ(charactersShown(), c.shown);
        EXPECT_EQ(pivot().playerRotationSpeed, c.rate);
    }
}

TEST_F(RotatePivotTest, ChoosingACharacterShowsOnlyItAndTakesItsRate) {
    play();
    pivot().changePlayer(2);
    EXPECT_EQ(charactersShown(), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(pivot().playerRotationSpeed, 3.0f);

    // A number outside the characters hides all of them but keeps the rate of the last valid
    // choice, here 3.0 from character 2.
    pivot().changePlayer(7);
    EXPECT_EQ(charactersShown(), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(pivot().playerRotationSpeed, 3.0f);
}

// A scene with fewer speeds than characters is broken: the engine says which speed is missing
// instead of reading past the list.
TEST_F(RotatePivotTest, ACharacterWithoutASpeedIsAnEngineErrorNamingIt) {
    play();
    // Leaves indexes 0 and 1, so character 2 still exists but its speed does not.
    pivot().speeds.resize(2);
    try {
        pivot().changePlayer(2);
        ADD_FAILURE() << "the pivot read past its speeds";
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), "rotatePivot has no speed for character 2 ('speeds' holds 2)");
    }
}

TEST_F(RotatePivotTest, BrowsingTakesARateUntilTheNextLoadWithoutChangingTheShownCharacter) {
    play();
    pivot().changeSpeed(2);
    EXPECT_EQ(pivot().playerRotationSpeed, 3.0f);
    EXPECT_EQ(charactersShown(), (std::array<bool, 3>{true, false, false}));

    // The stored character was not changed by browsing, so the new scene takes character 0 and its
    // rate of 2.0 again.
    engine().loadScene("SampleScene");
    frames(1);
    EXPECT_EQ(pivot().playerRotationSpeed, 2.0f);
}

struct TurnCase {
    float rate;
    bool clockwise;
    double seconds;
    float yaw;
};

TEST_F(RotatePivotTest, ARunTurnsThePivotAtSixtyFiveDegreesASecondPerUnitOfRate) {
    const TurnCase cases[] = {
        {2.0f, true, 1.0, 130.0f},
        {2.0f, false, 1.0, 360.0f - 130.0f},
        {3.0f, true, 1.0, 195.0f},           // a character of rate 2 during the power-up
        {2.0f, true, 3.0, 390.0f - 360.0f},  // no limit: on through full circles
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.yaw);
        play();
        // Set after play(), which would otherwise replace it with the stored character's rate.
        pivot().playerRotationSpeed = c.rate;
        pivot().touched = c.clockwise;
        gameManager::gameStart = true;
        seconds(c.seconds);
        EXPECT_NEAR(pivotYaw(), c.yaw, kDegreesTolerance);
    }
}

TEST_F(RotatePivotTest, WithoutARunTapsReverseTheStoredDirectionButNothingTurns) {
    play();
    // The direction starts as false, so three taps give true, false, true.
    for (const bool expected : {true, false, true}) {
        pivot().changeTouch();
        seconds(1.0);
        EXPECT_EQ(pivot().touched, expected);
    }
    EXPECT_EQ(object("pivot").transform().localRotation(), Quat::identity());
    EXPECT_EQ(holder().transform().position(), (Vec3{0, 1, 0}));
}

TEST_F(RotatePivotTest, TheFirstTapMakesTheRunTurnClockwise) {
    play();
    pivot().changeTouch();
    gameManager::gameStart = true;
    seconds(0.5);
    // Half a second at 2.0 * 65 = 130 degrees a second.
    EXPECT_NEAR(pivotYaw(), 65.0f, kDegreesTolerance);
}

TEST_F(RotatePivotTest, TwoTapsInOneFrameKeepTheTurn) {
    play();
    gameManager::gameStart = true;
    seconds(0.5);
    // Both calls come before the next frame, so the direction is back where it was when the pivot
    // next turns.
    pivot().changeTouch();
    pivot().changeTouch();
    seconds(0.5);
    EXPECT_FALSE(pivot().touched);
    EXPECT_NEAR(pivotYaw(), 360.0f - 130.0f, kDegreesTolerance);
}

TEST_F(RotatePivotTest, ATapMidRunTurnsBackTheOtherWay) {
    play();
    gameManager::gameStart = true;
    seconds(1.0);
    pivot().changeTouch();
    seconds(0.5);
    // One second takes it to -130 and half a second the other way adds 65, which leaves -65, read
    // as 295.
    EXPECT_NEAR(pivotYaw(), 360.0f - 65.0f, kDegreesTolerance);
}

TEST_F(RotatePivotTest, ThePowerUpStepsChangeTheRateByOne) {
    play();
    pivot().changeSpeed(1);
    pivot().increaseSpeed();
    EXPECT_EQ(pivot().playerRotationSpeed, 3.5f);
    // Returns to the browsed character's 2.5, not to the 2.0 of the character on screen.
    pivot().backToNormal();
    EXPECT_EQ(pivot().playerRotationSpeed, 2.5f);
}

}  // namespace
}  // namespace orbitra::test
