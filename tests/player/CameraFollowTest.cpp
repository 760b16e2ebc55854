#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"

namespace orbitra::test {
namespace {

class CameraFollowTest : public PlayerFixture {
protected:
    GameObject& rig() { return object("rig"); }
    // Where the rig is headed: the holder plus the offset.
    Vec3 desired() { return holder().transform().position() + Vec3{0, 4, -6}; }
    float gap() { return (desired() - rig().transform().position()).length(); }
};

TEST_F(CameraFollowTest, TheRigWaitsUntilItIsToldToFollow) {
    cameraFollow::followPlayer = true;
    play();
    EXPECT_FALSE(cameraFollow::followPlayer);
    seconds(2.0);
    EXPECT_EQ(rig().transform().position(), (Vec3{0, 9, -20}));
}

TEST_F(CameraFollowTest, EachFrameClosesAnEighthOfTheGapWithoutTurningTheRig) {
    play();
    const Quat facing = rig().transform().rotation();
    cameraFollow::followPlayer = true;
    const float start = gap();
    for (int frame = 1; frame <= 3; ++frame) {
        frames(1);
        EXPECT_NEAR(gap(), start * std::pow(7.0f / 8.0f, static_cast<float>(frame)), 1e-5f);
    }
    seconds(2.0);
    EXPECT_LT(gap(), 1e-3f);
    EXPECT_EQ(rig().transform().rotation(), facing);
}

TEST_F(CameraFollowTest, TheRigTrailsTheMovingHolderAndSettlesWhenItStops) {
    play();
    cameraFollow::followPlayer = true;
    gameManager::gameStart = true;
    seconds(2.0);
    // Moving at 3.8 units a second, the holder stays a constant lag ahead of the easing rig.
    EXPECT_GT(gap(), 0.2f);
    gameManager::gameStart = false;
    seconds(2.0);
    EXPECT_LT(gap(), 1e-3f);
}

}  // namespace
}  // namespace orbitra::test
