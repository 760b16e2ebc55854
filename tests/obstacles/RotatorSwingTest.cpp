#include <gtest/gtest.h>

#include "MoverRotatorFixture.h"
#include "obstacles/rotate180.h"

namespace orbitra::test {
namespace {

using game::rotate180;

// The swing's prefab: normal1 60 degrees about y, normal2 -60, the trigger form's target 90
// about z, the first timed step half a second after creation.
const Quat kNormal1 = Quat::fromEuler(0, 60, 0);
const Quat kNormal2 = Quat::fromEuler(0, -60, 0);
const Quat kTriggerRot = Quat::fromEuler(0, 0, 90);
const Quat kAuthored = Quat::fromEuler(0, 10, 0);

class RotatorSwingTest : public MoverRotatorFixture {
protected:
    rotate180& place(Stage stage = {.rotation = kAuthored}) {
        return MoverRotatorFixture::place<rotate180>("rotatorStage", "rotatorSwing", stage);
    }
    rotate180& placeTriggerForm() {
        rotate180& swing = place();
        swing.onTiggerRotate = true;
        frames(1);
        return swing;
    }
    Quat rotation() { return rotationOf("rotatorSwing"); }
};

bool isZero(const Quat& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f; }

struct SwingCase {
    const char* name;
    bool leftTOright;
    float startTime;
    float beteenTime;
    int fps;
};

TEST_F(RotatorSwingTest, TheTimedFormAlternatesItsTwoTargetsFromItsStartTime) {
    const SwingCase cases[] = {
        {"normal1 first", true, 0.5f, 1.0f, 60},
        {"normal2 first", false, 0.5f, 1.0f, 60},
        {"normal2 first at 30 fps", false, 0.5f, 1.0f, 30},
        {"normal1 first, quick swings", true, 1.0f, 0.25f, 60},
    };
    for (const SwingCase& c : cases) {
        SCOPED_TRACE(c.name);
        rotate180& swing = place({.fps = c.fps, .rotation = kAuthored});
        swing.leftTOright = c.leftTOright;
        swing.startTime = c.startTime;
        swing.beteenTime = c.beteenTime;
        const Quat first = c.leftTOright ? kNormal1 : kNormal2;
        const Quat second = c.leftTOright ? kNormal2 : kNormal1;
        frames(framesIn(c.startTime));
        EXPECT_TRUE(isZero(swing.target));
        frames(1);
        EXPECT_EQ(swing.target, first);
        for (const Quat& expected : {second, first, second}) {
            frames(framesIn(c.beteenTime) - 1);
            EXPECT_NE(swing.target, expected);
            frames(1);
            EXPECT_EQ(swing.target, expected);
        }
    }
}

TEST_F(RotatorSwingTest, WithNoStartTimeTheFirstTargetIsSetAtCreation) {
    rotate180& swing = place();
    swing.startTime = 0.0f;
    frames(1);
    EXPECT_EQ(swing.target, kNormal1);
}

// Until its first step the timed form has no target, and the piece keeps the rotation it was given.
TEST_F(RotatorSwingTest, TheTimedFormKeepsItsRotationUntilItsFirstTargetThenTurnsToIt) {
    place();
    frames(30);
    EXPECT_EQ(rotation(), kAuthored);
    frames(1);
    EXPECT_EQ(rotation(), kAuthored);
    // Just short of a second later, before the next step, the 50 degrees are nearly turned.
    frames(59);
    EXPECT_LT(angleBetween(rotation(), kNormal1), 0.5f);
}

TEST_F(RotatorSwingTest, TheTriggerFormRestsWithItsTargetSetUntilThePlayerArrives) {
    rotate180& swing = placeTriggerForm();
    EXPECT_EQ(swing.target, kTriggerRot);
    seconds(3.0);
    EXPECT_EQ(rotation(), kAuthored);
    EXPECT_FALSE(swing.rotateNow);

    reach("body", "rotatorSwing");
    EXPECT_TRUE(swing.rotateNow);
    EXPECT_FALSE(swing.onlyOnce);
    seconds(1.5);  // 90 frames close all but (11/12)^90 of the turn, some 0.035 degrees
    EXPECT_LT(angleBetween(rotation(), kTriggerRot), 0.05f);
    // The timed steps are never scheduled in this form: it stays at its one target.
    seconds(3.0);
    EXPECT_EQ(swing.target, kTriggerRot);
    EXPECT_LT(angleBetween(rotation(), kTriggerRot), 1e-3f);
}

TEST_F(RotatorSwingTest, OnlyThePlayersBodyStartsTheTriggerForm) {
    rotate180& swing = placeTriggerForm();
    reach("stranger", "rotatorSwing");
    seconds(1.0);
    EXPECT_FALSE(swing.rotateNow);
    EXPECT_EQ(rotation(), kAuthored);
}

TEST_F(RotatorSwingTest, ALaterArrivalChangesNothing) {
    rotate180& swing = placeTriggerForm();
    reach("body", "rotatorSwing");
    stepOff("body");
    swing.rotateNow = false;  // so that a second arrival setting it again would show
    reach("body", "rotatorSwing");
    EXPECT_FALSE(swing.rotateNow);
    EXPECT_FALSE(swing.onlyOnce);
}

// Two timed swings side by side, one reached by the player: they turn alike frame for frame.
TEST_F(RotatorSwingTest, ThePlayerReachingATimedSwingChangesNothingVisible) {
    place();
    GameObject& untouched = instantiate("rotatorSwing", {20, 0, 0}, kAuthored);
    frames(1);
    for (int frame = 0; frame < framesOf(3.0); ++frame) {
        if (frame == 40) {
            object("body").transform().setPosition(positionOf("rotatorSwing"));
        }
        frames(1);
        ASSERT_EQ(rotation(), untouched.transform().rotation()) << "frame " << frame;
    }
}

}  // namespace
}  // namespace orbitra::test
