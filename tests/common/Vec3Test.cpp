#include <gtest/gtest.h>

#include <cmath>

#include "math/Vec3.h"

namespace orbitra {
namespace {

// Exact component comparison: arriving "exactly" means bit for bit, not within the threshold.
void expectExactly(Vec3 expected, Vec3 actual) {
    EXPECT_EQ(expected.x, actual.x);
    EXPECT_EQ(expected.y, actual.y);
    EXPECT_EQ(expected.z, actual.z);
}

TEST(Vec3Test, EqualityIsASquaredDistanceBelowTheThreshold) {
    // Offsets from the origin are exact, so each case sits where it claims relative to the
    // threshold: 1e-5f squared rounds to the threshold itself, one step less lands below it.
    const float justUnder = std::nextafter(1e-5f, 0.0f);
    struct Case {
        Vec3 offset;
        bool equal;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true},
        {{1e-6f, -1e-6f, 1e-6f}, true},
        {{justUnder, 0.0f, 0.0f}, true},
        {{0.0f, 0.0f, -justUnder}, true},
        {{1e-5f, 0.0f, 0.0f}, false},
        {{0.0f, -1e-5f, 0.0f}, false},
        {{5e-6f, 5e-6f, 5e-6f}, true},
        {{6e-6f, 6e-6f, 6e-6f}, false},  // each axis alone is close; together they
                                         // are not
        {{1e-3f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y << ", " << c.offset.z);
        const Vec3 origin = Vec3::zero();
        EXPECT_EQ(c.equal, origin == c.offset);
        EXPECT_EQ(c.equal, c.offset == origin);
        EXPECT_EQ(!c.equal, origin != c.offset);
    }
}

TEST(Vec3Test, MoveTowardsStepsAtMostTheStepAndLandsExactlyWhenWithinIt) {
    struct Case {
        const char* name;
        Vec3 current;
        Vec3 target;
        float maxStep;
        Vec3 expected;
    };
    const Vec3 from{1.0f, 2.0f, 3.0f};
    const Vec3 to{4.0f, 6.0f, 3.0f};  // 5 away
    // A pair whose direction times the distance does not come back to the target bit for bit.
    const Vec3 unevenFrom{0.5f, 3.5f, -0.75f};
    const Vec3 unevenTo{-2.0f, 2.0f, 0.25f};
    const Case cases[] = {
        {"short step", from, to, 1.0f, {1.6f, 2.8f, 3.0f}},
        {"step equals the distance", from, to, 5.0f, to},
        {"step equals an uneven distance", unevenFrom, unevenTo, (unevenTo - unevenFrom).length(), unevenTo},
        {"step beyond the distance", from, to, 100.0f, to},
        {"zero step", from, to, 0.0f, from},
        {"already there", to, to, 1.0f, to},
        {"already there with zero step", to, to, 0.0f, to},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 moved = moveTowards(c.current, c.target, c.maxStep);
        EXPECT_NEAR(c.expected.x, moved.x, 1e-6f);
        EXPECT_NEAR(c.expected.y, moved.y, 1e-6f);
        EXPECT_NEAR(c.expected.z, moved.z, 1e-6f);
        if (c.expected == c.target) {
            expectExactly(c.target, moved);
        }
    }
}

TEST(Vec3Test, RepeatedMoveTowardsNeverOvershootsAndArrivesExactly) {
    // Steps that do not divide the distance (3 / 0.7) and a target off the grid of the steps.
    const Vec3 start{0.1f, -0.2f, 0.3f};
    const Vec3 target{1.1f, 1.8f, 2.3f};
    const Vec3 direction = target - start;
    const float step = 0.7f;
    Vec3 position = start;
    for (int i = 0; i < 4; ++i) {
        const Vec3 next = moveTowards(position, target, step);
        EXPECT_NEAR(step, (next - position).length(), 1e-5f);
        EXPECT_GT(dot(target - next, direction), 0.0f) << "passed the target at step " << i;
        position = next;
    }
    expectExactly(target, moveTowards(position, target, step));
}

TEST(Vec3Test, LerpClampsTheFraction) {
    const Vec3 a{1.0f, -2.0f, 3.0f};
    const Vec3 b{5.0f, 2.0f, -1.0f};
    struct Case {
        float t;
        Vec3 expected;
    };
    const Case cases[] = {
        {-1.0f, a}, {0.0f, a}, {0.25f, {2.0f, -1.0f, 2.0f}}, {0.5f, {3.0f, 0.0f, 1.0f}}, {1.0f, b}, {2.0f, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t);
        expectExactly(c.expected, lerp(a, b, c.t));
    }
}

}  // namespace
}  // namespace orbitra
