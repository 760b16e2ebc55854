#include <gtest/gtest.h>

#include <vector>

#include "MoverRotatorFixture.h"
#include "obstacles/pluckRotation.h"

namespace orbitra::test {
namespace {

using game::pluckRotation;

class RotatorPluckTest : public MoverRotatorFixture {
protected:
    pluckRotation& place(Stage stage = {}) {
        return MoverRotatorFixture::place<pluckRotation>("rotatorStage", "rotatorPluck", stage);
    }
};

struct StepCase {
    const char* name;
    bool clock;
    float time;
    int fps;
    // Degrees about y of the target at creation, then after each `time`.
    std::vector<float> targets;
};

TEST_F(RotatorPluckTest, TheTargetMovesAQuarterTurnEveryStepTheSameWayRound) {
    const StepCase cases[] = {
        {"clockwise", true, 1.0f, 60, {90, 180, 270, 360, 90}},
        {"clockwise at 30 fps", true, 1.0f, 30, {90, 180, 270, 360, 90}},
        {"anticlockwise, half-second steps", false, 0.5f, 60, {360, 270, 180, 90, 360}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        pluckRotation& piece = place({.fps = c.fps});
        piece.clock = c.clock;
        piece.time = c.time;
        frames(1);
        EXPECT_EQ(piece.target, Quat::fromEuler(0, c.targets[0], 0));
        for (std::size_t step = 1; step < c.targets.size(); ++step) {
            SCOPED_TRACE(step);
            frames(framesIn(c.time) - 1);
            EXPECT_EQ(piece.target, Quat::fromEuler(0, c.targets[step - 1], 0));
            frames(1);
            EXPECT_EQ(piece.target, Quat::fromEuler(0, c.targets[step], 0));
        }
    }
}

// Every frame closes five times the frame time of the angle left, so after a second the first
// quarter turn is within half a degree of its end at either frame rate.
TEST_F(RotatorPluckTest, AQuarterTurnIsAlmostDoneWithinItsSecond) {
    for (const int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        place({.fps = fps});
        frames(fps);
        const float left = angleBetween(rotationOf("rotatorPluck"), Quat::fromEuler(0, 90, 0));
        EXPECT_LT(left, 0.5f);
        EXPECT_GT(left, 0.3f);
    }
}

// 360 and 0 are one rotation, so each step is a quarter turn and the piece never turns back.
TEST_F(RotatorPluckTest, ThePieceKeepsTurningOneWayThroughFullCircles) {
    for (const bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "anticlockwise");
        place({}).clock = clockwise;
        float turned = 0.0f;
        Quat before = rotationOf("rotatorPluck");
        for (int frame = 0; frame < framesOf(6.0) - 1; ++frame) {
            frames(1);
            const float step = turnAboutY(before, rotationOf("rotatorPluck"));
            EXPECT_GE(clockwise ? step : -step, -1e-3f) << "frame " << frame;
            turned += step;
            before = rotationOf("rotatorPluck");
        }
        // Steps at 1 to 5 s: clockwise the targets climb from 90 to 540 degrees, anticlockwise they
        // hold 0 and fall to -450; a second after the last step the piece is about there.
        EXPECT_NEAR(turned, clockwise ? 540.0f : -450.0f, 1.0f);
    }
}

TEST_F(RotatorPluckTest, ThePieceIsTurnedUprightAboutTheOtherAxes) {
    place({.rotation = Quat::fromEuler(30, 0, 20)});
    seconds(3.0);
    const Vec3 up = rotationOf("rotatorPluck") * Vec3::up();
    EXPECT_LT((up - Vec3::up()).length(), 1e-4f);
}

TEST_F(RotatorPluckTest, WithNoAxisSetThePieceTurnsToTheIdentityAndStaysThere) {
    pluckRotation& piece = place({.rotation = Quat::fromEuler(0, 40, 0)});
    piece.y = false;
    frames(1);
    EXPECT_EQ(pendingCalls(), 0u);
    seconds(4.0);
    EXPECT_EQ(piece.target, Quat::identity());
    EXPECT_LT(angleBetween(rotationOf("rotatorPluck"), Quat::identity()), 1e-3f);
    EXPECT_EQ(pendingCalls(), 0u);
}

// With more than one axis set the last of x, y, z wins, and each step schedules one successor.
TEST_F(RotatorPluckTest, WithTwoAxesSetTheLastTurnsAndOneStepFollowsAnother) {
    pluckRotation& piece = place({});
    piece.y = false;
    piece.x = true;
    piece.z = true;
    frames(1);
    EXPECT_EQ(piece.target, Quat::fromEuler(0, 0, 90));
    for (const float degrees : {180.0f, 270.0f, 360.0f}) {
        seconds(1.0);
        EXPECT_EQ(piece.target, Quat::fromEuler(0, 0, degrees));
        EXPECT_EQ(pendingCalls(), 1u);
    }
}

}  // namespace
}  // namespace orbitra::test
