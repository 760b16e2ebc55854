/*
 * Checks the matrix builders against points worked out by hand, covering the order of transforms,
 * the camera view and both projections. Results are compared within a small tolerance because the
 * turns use rounded sines and cosines.
 */
#include <gtest/gtest.h>

#include "math/Mat4.h"

namespace orbitra {
namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Mat4Test, TrsMatchesTheTransformOrderScaleThenRotateThenMove) {
    const Quat turn = Quat::fromEuler(0, 90, 0);
    // Turning before scaling would leave the length at 1 and end at (1,2,2), so the expected z of
    // 1 proves the order.
    const Mat4 m = Mat4::trs({1, 2, 3}, turn, {2, 1, 1});
    // (1,0,0) scaled to (2,0,0), turned about y (+z towards +x, so +x goes to -z), then moved.
    expectNear(m.transformPoint({1, 0, 0}), Vec3{1, 2, 1});
    expectNear(m.transformDirection({0, 0, 1}), turn.rotate({0, 0, 1}));
}

TEST(Mat4Test, ProductAppliesTheRightFactorFirst) {
    // The origin moves to 1 and is then doubled to 2; the opposite order would give 1.
    const Mat4 moveThenScale = Mat4::scaling({2, 2, 2}) * Mat4::translation({1, 0, 0});
    expectNear(moveThenScale.transformPoint({0, 0, 0}), Vec3{2, 0, 0});
}

TEST(Mat4Test, ViewLooksAlongTheCameraForwardAxisWithRightKeptRight) {
    const Vec3 eye{0, 5, -10};
    const Quat lookingDown = Quat::fromEuler(30, 0, 0);
    const Mat4 view = Mat4::view(eye, lookingDown);
    // Four units ahead of the camera becomes z = -4, so view space looks along negative z while x
    // and y keep their sense.
    expectNear(view.transformPoint(eye + lookingDown.rotate({0, 0, 4})), Vec3{0, 0, -4});
    expectNear(view.transformPoint(eye + lookingDown.rotate({1, 0, 0})), Vec3{1, 0, 0});
    expectNear(view.transformPoint(eye + lookingDown.rotate({0, 1, 0})), Vec3{0, 1, 0});
}

TEST(Mat4Test, PerspectiveMapsTheNearAndFarPlanesToTheDepthRange) {
    const Mat4 projection = Mat4::perspective(60, 0.5f, 0.3f, 100);
    // Points in front have negative z; the near plane maps to -1 and the far one to 1.
    EXPECT_NEAR(projection.project({0, 0, -0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(projection.project({0, 0, -100}).z, 1.0f, 1e-4f);
    // A point on the top edge of the view at distance 1: tan(30 deg) up.
    EXPECT_NEAR(projection.project({0, 0.57735f, -1}).y, 1.0f, 1e-4f);
}

TEST(Mat4Test, OrthographicMapsTheBoxToTheUnitCube) {
    // Bottom is 1280 and top 0, so y grows downwards and the corner (0,0) lands at the upper left,
    // (-1,1).
    const Mat4 projection = Mat4::orthographic(0, 720, 1280, 0, -1, 1);
    expectNear(projection.transformPoint({0, 0, 0}), Vec3{-1, 1, 0});
    expectNear(projection.transformPoint({720, 1280, 0}), Vec3{1, -1, 0});
}

}  // namespace
}  // namespace orbitra
