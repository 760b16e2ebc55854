#include <gtest/gtest.h>

#include "MoverRotatorFixture.h"
#include "obstacles/rotation.h"
#include "orbitra/Random.h"

namespace orbitra::test {
namespace {

using game::rotation;

class RotatorSpinTest : public MoverRotatorFixture {
protected:
    rotation& place(Stage stage = {}) {
        return MoverRotatorFixture::place<rotation>("rotatorStage", "rotatorSpin", stage);
    }
    Quat spun() { return rotationOf("rotatorSpin"); }
};

// The construction speeds turn the piece one degree a frame about its own y axis, whatever the
// frame rate: a second turns it half as far at 30 frames per second as at 60.
TEST_F(RotatorSpinTest, TheSpinIsSoManyDegreesAFrameNotASecond) {
    const struct {
        int fps;
        float degreesInASecond;
    } cases[] = {{60, 60.0f}, {30, 30.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        place({.fps = c.fps});
        seconds(1.0);
        EXPECT_LT(angleBetween(spun(), Quat::fromEuler(0, c.degreesInASecond, 0)), 1e-2f);
    }
}

TEST_F(RotatorSpinTest, TheSpinTurnsAboutThePiecesOwnAxes) {
    const Quat tilted = Quat::fromEuler(90, 0, 0);
    rotation& spin = place({.rotation = tilted});
    spin.speedX = 0.5f;
    spin.speedY = 0.0f;
    spin.speedZ = 2.0f;
    frames(10);
    Quat expected = tilted;
    for (int frame = 0; frame < 10; ++frame) {
        expected = expected * Quat::fromEuler(0.5f, 0, 2.0f);
    }
    EXPECT_LT(angleBetween(spun(), expected), 1e-2f);
}

TEST_F(RotatorSpinTest, ARandomSpinIsOnOrOffForGoodOnAnEvenChance) {
    int spinning = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        place({.seed = seed}).rand = true;
        frames(1);
        const Quat first = spun();
        frames(30);
        const bool turned = angleBetween(first, spun()) > 1.0f;
        EXPECT_EQ(turned, the<rotation>().rotateMe);
        spinning += turned ? 1 : 0;
    }
    EXPECT_GT(spinning, 5);
    EXPECT_LT(spinning, 35);
}

// A spin that waits for the player makes no draw, even when `rand` is set: the generator is where
// a stage without the piece leaves it.
TEST_F(RotatorSpinTest, ASpinWaitingForThePlayerDrawsNothing) {
    play("rotatorStage");
    frames(1);
    const int32_t withoutPiece = engine().random().range(0, 1 << 30);
    rotation& spin = place({});
    spin.onTrigger = true;
    spin.rand = true;
    frames(1);
    EXPECT_EQ(engine().random().range(0, 1 << 30), withoutPiece);
    EXPECT_FALSE(spin.rotateMe);
}

TEST_F(RotatorSpinTest, ASpinWaitingForThePlayerStartsAtItsFirstArrivalAndNeverStops) {
    rotation& spin = place({});
    spin.onTrigger = true;
    seconds(1.0);
    EXPECT_EQ(spun(), Quat::identity());
    reach("stranger", "rotatorSpin");
    stepOff("stranger");
    EXPECT_EQ(spun(), Quat::identity());

    reach("body", "rotatorSpin");
    EXPECT_TRUE(spin.rotateMe);
    const Quat arrived = spun();
    stepOff("body");
    reach("body", "rotatorSpin");
    // Still one degree a frame: three frames since the arrival, a later arrival adds nothing.
    EXPECT_LT(angleBetween(spun(), arrived * Quat::fromEuler(0, 2, 0)), 1e-2f);
    seconds(2.0);
    EXPECT_TRUE(spin.rotateMe);
}

TEST_F(RotatorSpinTest, APlainSpinStartsAtCreationAndAnArrivalChangesNothing) {
    place({});
    frames(1);
    EXPECT_EQ(spun(), Quat::fromEuler(0, 1, 0));
    reach("body", "rotatorSpin");
    EXPECT_EQ(spun(), Quat::fromEuler(0, 2, 0));
}

}  // namespace
}  // namespace orbitra::test
