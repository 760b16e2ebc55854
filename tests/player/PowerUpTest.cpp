/*
 * Checks the effect that PowerUp() starts on a running player: glass parts, a body that passes
 * through hurdles, a faster run, and the return to normal. Each test calls play() for a fresh
 * scene, then pressDuringRun(), and counts frames from that press to look just before, at or after
 * the effect's end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"
#include "orbitra/Render.h"

namespace orbitra::test {
namespace {

// Five seconds at the fixture's 60 frames a second.
constexpr int kEffectFrames = 300;
constexpr float kDistanceTolerance = 1e-3f;
constexpr float kDegreesTolerance = 0.05f;

class PowerUpTest : public PlayerFixture {
protected:
    // A run under way, turning clockwise, when the power-up is pressed.
    void pressDuringRun() {
        pivot().touched = true;
        gameManager::gameStart = true;
        seconds(0.5);
        body().PowerUp();
    }
    MaterialRef materialOf(std::string_view part) { return object(part).getComponent<MeshRenderer>()->material(); }
    // Distance and clockwise turn covered in the next second.
    struct Covered {
        float units;
        float degrees;
    };
    // Runs the game for a second as it measures, so two calls cover two successive seconds.
    Covered nextSecond() {
        const float z = holder().transform().position().z;
        const float yaw = pivotYaw();
        seconds(1.0);
        // The yaw wraps at 360, so going from 300 to 135 gives -165 + 360 = 195 degrees. This
        // holds only for turns of less than a full circle a second.
        return {holder().transform().position().z - z, std::fmod(pivotYaw() - yaw + 360.0f, 360.0f)};
    }
};

TEST_F(PowerUpTest, EveryPartTurnsToGlassForFiveSecondsThenGetsItsOwnMaterialBack) {
    play();
    pressDuringRun();
    EXPECT_EQ(materialOf("head"), assets.material("glass"));
    EXPECT_EQ(materialOf("coat"), assets.material("glass"));
    EXPECT_FALSE(shown("wing"));
    EXPECT_FALSE(bodyIsSolid());

    // After 299 frames the effect is still on; the 300th ends it.
    frames(kEffectFrames - 1);
    EXPECT_EQ(materialOf("coat"), assets.material("glass"));
    EXPECT_FALSE(shown("wing"));
    frames(1);
    // The two parts started with different materials, so giving one material back to both would
    // fail.
    EXPECT_EQ(materialOf("head"), assets.material("skin"));
    EXPECT_EQ(materialOf("coat"), assets.material("cloth"));
    EXPECT_TRUE(shown("wing"));
    EXPECT_TRUE(bodyIsSolid());
}

TEST_F(PowerUpTest, TheBurstIsLeftAtTheBodyTiltedUpright) {
    play();
    pressDuringRun();
    ASSERT_EQ(copiesOf("burst"), 1);
    const GameObject& burst = object("burst");
    EXPECT_EQ(burst.transform().position(), object("body0").transform().position());
    EXPECT_EQ(burst.transform().rotation(), Quat::fromEuler(90, 0, 0));
}

struct RateCase {
    int32_t character;
    float degreesDuring;
    float degreesAfter;
};

TEST_F(PowerUpTest, TheRunGoesTwiceAsFastAndTurnsOneStepFasterThenBackToTheCharactersOwnPace) {
    // One step is 65 degrees a second for either character: 130 + 65 = 195 and 162.5 + 65 = 227.5.
    const RateCase cases[] = {{0, 195.0f, 130.0f}, {1, 227.5f, 162.5f}};
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.character);
        play();
        pivot().changeSpeed(c.character);
        pressDuringRun();
        const Covered during = nextSecond();
        EXPECT_NEAR(during.units, 7.6f, kDistanceTolerance);
        EXPECT_NEAR(during.degrees, c.degreesDuring, kDegreesTolerance);

        // nextSecond() has used 60 of the 300 frames; running the other 240 makes the next
        // measurement start right after the effect.
        frames(kEffectFrames - 60);
        const Covered after = nextSecond();
        EXPECT_NEAR(after.units, 3.8f, kDistanceTolerance);
        EXPECT_NEAR(after.degrees, c.degreesAfter, kDegreesTolerance);
    }
}

TEST_F(PowerUpTest, DuringTheEffectAHurdleEndsNothingButTheFinishStillClearsTheLevel) {
    play();
    pressDuringRun();
    placeOnBody("hurdle");
    frames(1);
    EXPECT_TRUE(gameManager::gameStart);
    EXPECT_FALSE(shown("continueScreen"));
    EXPECT_EQ(copiesOf("wreck"), 0);

    // The body is still not solid here, yet the finish has to notice it.
    placeOnBody("finish");
    frames(1);
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_TRUE(shown("levelClearScreen"));
    EXPECT_EQ(settings.get("gameLevel"), 1);
}

// The effect can end with the body inside a hurdle it is passing through: that hurdle causes no
// hit, the body is solid again once out of it, and a later hurdle hits as before.
TEST_F(PowerUpTest, TheEffectEndingInsideAHurdleCausesNoHitButALaterHurdleDoes) {
    play();
    pressDuringRun();
    // Leaves two frames of the effect, too few for the body to get out of the hurdle placed now.
    frames(kEffectFrames - 2);
    placeOnBody("hurdle");
    frames(2);
    ASSERT_EQ(materialOf("coat"), assets.material("cloth")) << "the effect is over";
    // One more frame with the effect over, in which a solid body would be hit.
    frames(1);
    EXPECT_TRUE(gameManager::gameStart);
    EXPECT_FALSE(shown("continueScreen"));
    EXPECT_FALSE(bodyIsSolid());
    // Long enough at the normal 3.8 units a second to leave the hurdle behind.
    seconds(1.0);
    EXPECT_TRUE(gameManager::gameStart);
    EXPECT_TRUE(bodyIsSolid());
    EXPECT_EQ(copiesOf("wreck"), 0);

    placeOnBody("hurdle");
    frames(1);
    EXPECT_FALSE(gameManager::gameStart);
    EXPECT_TRUE(shown("continueScreen"));
    EXPECT_EQ(copiesOf("wreck"), 1);
}

}  // namespace
}  // namespace orbitra::test
