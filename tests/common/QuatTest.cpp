/*
 * Checks the quaternion type: building it from Euler angles and reading them back, products and
 * inverses, equality, slerp and the angle between two rotations. Results are mostly judged by what
 * they do to vectors, because a quaternion and its negation are the same turn and several Euler
 * triples can describe one rotation. Most tests walk a table of cases and put the current row in a
 * trace, so a failure names its input. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/Quat.h"

namespace orbitra {
namespace {

// Same rotation to within the vector threshold: stricter than Quat's own equality.
::testing::AssertionResult turnAlike(const Quat& expected, const Quat& actual) {
    // Two directions that are not parallel settle a rotation, since the third axis follows from
    // them. One would not do: an extra turn about the right axis leaves right where it was.
    for (const Vec3 probe : {Vec3::right(), Vec3::up()}) {
        const Vec3 e = expected * probe;
        const Vec3 a = actual * probe;
        if (e != a) {
            return ::testing::AssertionFailure()
                   << "probe (" << probe.x << ", " << probe.y << ", " << probe.z << ") goes to (" << a.x << ", " << a.y
                   << ", " << a.z << ") instead of (" << e.x << ", " << e.y << ", " << e.z << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The dot product of a quaternion with itself is its squared length, so no square root is needed.
void expectUnit(const Quat& q) { EXPECT_NEAR(1.0f, dot(q, q), 1e-5f); }

// Each angle must lie in [0, 360): a full turn has to read back as 0, not as 360.
void expectInDegreeRange(Vec3 degrees) {
    for (const float angle : {degrees.x, degrees.y, degrees.z}) {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
        // Negative zero passes the >= 0 check above, so its sign bit is tested separately.
        EXPECT_FALSE(std::signbit(angle)) << "-0 would print as -0";
    }
}

TEST(QuatTest, EulerAnglesTurnZThenXThenYAboutFixedAxes) {
    // This is both the sine and the cosine of 45 degrees. In the row {90, 0, 45}, the z turn takes
    // right to (half, half, 0), and the x turn then carries the y part to z, giving (half, 0,
    // half).
    const float half = std::sqrt(0.5f);
    struct Case {
        Vec3 degrees;
        Vec3 input;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0.0f, 90.0f, 0.0f}, Vec3::forward(), Vec3::right()},
        {{90.0f, 0.0f, 0.0f}, Vec3::up(), Vec3::forward()},
        {{0.0f, 0.0f, 90.0f}, Vec3::right(), Vec3::up()},
        // Combined turns, worked by hand in the z, x, y order; any other order gives another answer.
        {{90.0f, 90.0f, 90.0f}, Vec3::right(), Vec3::right()},  // x -> y -> z -> x
        {{0.0f, 90.0f, 90.0f}, Vec3::right(), Vec3::up()},      // x -> y, y stays under a turn about y
        {{90.0f, 90.0f, 0.0f}, Vec3::forward(), -Vec3::up()},   // z -> -y, which stays
        {{90.0f, 0.0f, 45.0f}, Vec3::right(), {half, 0.0f, half}},
        {{0.0f, -90.0f, 180.0f}, {1.0f, 2.0f, 3.0f}, {-3.0f, -2.0f, -1.0f}},  // (-1, -2, 3), then y by -90
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z);
        const Vec3 turned = Quat::fromEuler(c.degrees) * c.input;
        EXPECT_TRUE(turned == c.expected) << turned.x << ", " << turned.y << ", " << turned.z;
    }
}

// In the usual half-angle form a single 360 degree turn has w = cos 180 = -1, the negated
// identity, so this also relies on equality ignoring the overall sign.
TEST(QuatTest, FullTurnsAreTheIdentity) {
    const Vec3 fullTurns[] = {
        {360.0f, 0.0f, 0.0f}, {0.0f, 360.0f, 0.0f}, {0.0f, 0.0f, 360.0f}, {360.0f, -360.0f, 720.0f}};
    for (const Vec3 degrees : fullTurns) {
        SCOPED_TRACE(testing::Message() << "euler " << degrees.x << ", " << degrees.y << ", " << degrees.z);
        const Quat q = Quat::fromEuler(degrees);
        EXPECT_TRUE(q == Quat::identity());
        EXPECT_TRUE(turnAlike(Quat::identity(), q));
    }
}

TEST(QuatTest, EqualityMeansTheSameRotation) {
    const Quat q = Quat::fromEuler(30.0f, 40.0f, 50.0f);
    const Quat negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(q == negated);
    EXPECT_TRUE(turnAlike(q, negated));
    // One degree apart must already count as different, which limits how loose the equality may
    // be.
    EXPECT_TRUE(q != Quat::fromEuler(30.0f, 41.0f, 50.0f));
    EXPECT_TRUE(q != Quat::identity());
}

TEST(QuatTest, ProductTurnsByTheRightFactorFirstAndInverseUndoes) {
    const Quat a = Quat::fromEuler(10.0f, 70.0f, -20.0f);
    const Quat b = Quat::fromEuler(-45.0f, 5.0f, 100.0f);
    const Vec3 v{0.3f, -1.2f, 2.0f};
    // The product applied to v must match turning by b first and by a second.
    EXPECT_TRUE((a * b) * v == a * (b * v));
    EXPECT_TRUE(a.inverse() * (a * v) == v);
    EXPECT_TRUE(turnAlike(Quat::identity(), a * a.inverse()));
}

TEST(QuatTest, EulerReadBackRebuildsTheRotationWithAnglesInRange) {
    // The table includes inputs outside [0, 360), pitches beyond 90 and tiny negative angles. The
    // last are a trap for wrapping: -1e-6 + 360 rounds to exactly 360 in a float, which the range
    // check rejects.
    const Vec3 table[] = {
        {0.0f, 0.0f, 0.0f},       {10.0f, 20.0f, 30.0f},   {-30.0f, -45.0f, -60.0f}, {350.0f, 10.0f, 200.0f},
        {45.0f, 400.0f, 720.0f},  {89.0f, 179.0f, 271.0f}, {91.0f, 30.0f, 60.0f},    {269.0f, 300.0f, 5.0f},
        {180.0f, 0.0f, 0.0f},     {0.0f, 180.0f, 180.0f},  {0.0f, -1e-6f, 0.0f},     {-1e-6f, 0.0f, -1e-6f},
        {120.0f, -200.0f, 33.0f},
    };
    for (const Vec3 degrees : table) {
        SCOPED_TRACE(testing::Message() << "euler " << degrees.x << ", " << degrees.y << ", " << degrees.z);
        const Quat q = Quat::fromEuler(degrees);
        const Vec3 readBack = q.euler();
        expectInDegreeRange(readBack);
        // Rotations are compared, not angles, because the triple may come back in another form:
        // (91, 30, 60) is the same turn as (89, 210, 240).
        EXPECT_TRUE(turnAlike(q, Quat::fromEuler(readBack)));
    }
}

TEST(QuatTest, EulerReadBackLookingStraightUpOrDown) {
    const Vec3 table[] = {
        {90.0f, 0.0f, 0.0f},  {90.0f, 30.0f, 40.0f},  {90.0f, 300.0f, 170.0f},
        {270.0f, 0.0f, 0.0f}, {270.0f, 30.0f, 40.0f}, {-90.0f, 200.0f, 10.0f},
    };
    for (const Vec3 degrees : table) {
        SCOPED_TRACE(testing::Message() << "euler " << degrees.x << ", " << degrees.y << ", " << degrees.z);
        const Quat q = Quat::fromEuler(degrees);
        const Vec3 readBack = q.euler();
        expectInDegreeRange(readBack);
        // Pitch is still determined here, so it is checked by itself. Adding 360 before fmod
        // brings -90 to 270 and leaves 90 at 90.
        EXPECT_NEAR(std::fmod(degrees.x + 360.0f, 360.0f), readBack.x, 0.1f);
        // z and y turn about the same axis here, so only their sum or difference is read back, and
        // asin near 1 costs a few hundredths of a degree: Quat's own tolerance, not the vector one.
        EXPECT_TRUE(q == Quat::fromEuler(readBack));
    }
}

TEST(QuatTest, SlerpGoesTheShorterWayWithTheFractionClamped) {
    // From 10 degrees to 350 degrees about y is 20 degrees through 0, not 340 through 180.
    const Quat from = Quat::fromEuler(0.0f, 10.0f, 0.0f);
    // With half angles of 5 and 175 degrees the two quaternions have a dot product of cos 170,
    // about -0.98, so slerp has to negate one of them to take the short way.
    const Quat to = Quat::fromEuler(0.0f, 350.0f, 0.0f);
    struct Case {
        float t;
        float expectedY;
    };
    // At t = 0.25 a quarter of the 20 degrees is done, from 10 down to 5. The fractions -1 and 2
    // must give the same as 0 and 1, and -10 is the same turn as 350.
    const Case cases[] = {{-1.0f, 10.0f}, {0.0f, 10.0f}, {0.25f, 5.0f}, {0.5f, 0.0f}, {1.0f, -10.0f}, {2.0f, -10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t);
        const Quat mixed = slerp(from, to, c.t);
        expectUnit(mixed);
        EXPECT_TRUE(turnAlike(Quat::fromEuler(0.0f, c.expectedY, 0.0f), mixed));
    }
}

TEST(QuatTest, SlerpKeepsAnEvenPaceOverWideAndNarrowArcs) {
    struct Case {
        Quat from;
        Quat to;
        float t;
        Quat expected;
    };
    // A quarter of 160 degrees must be 40; a plain normalized blend would reach only about 34.5.
    // The last row covers the other extreme, two rotations one degree apart, where the sine that
    // slerp usually divides by is close to zero.
    const Case cases[] = {
        {Quat::identity(), Quat::fromEuler(0.0f, 0.0f, 160.0f), 0.25f, Quat::fromEuler(0.0f, 0.0f, 40.0f)},
        {Quat::identity(), Quat::fromEuler(0.0f, 0.0f, 160.0f), 0.75f, Quat::fromEuler(0.0f, 0.0f, 120.0f)},
        {Quat::fromEuler(30.0f, 0.0f, 0.0f), Quat::fromEuler(-60.0f, 0.0f, 0.0f), 1.0f / 3.0f,
         Quat::fromEuler(0.0f, 0.0f, 0.0f)},
        {Quat::fromEuler(0.0f, 1.0f, 0.0f), Quat::fromEuler(0.0f, 2.0f, 0.0f), 0.5f, Quat::fromEuler(0.0f, 1.5f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t);
        const Quat mixed = slerp(c.from, c.to, c.t);
        expectUnit(mixed);
        EXPECT_TRUE(turnAlike(c.expected, mixed));
    }
}

TEST(QuatTest, AngleBetweenIsTheShorterTurnInDegrees) {
    const Quat q = Quat::fromEuler(20.0f, 30.0f, 40.0f);
    struct Case {
        Quat a;
        Quat b;
        float expected;
    };
    // A turn of 270 degrees counts as 90 the other way, and a negated quaternion is no turn at
    // all. In the last row the right factor is the turn from q to the product, so the result is 75
    // whatever q is.
    const Case cases[] = {
        {Quat::identity(), Quat::identity(), 0.0f},
        {q, Quat{-q.x, -q.y, -q.z, -q.w}, 0.0f},
        {Quat::identity(), Quat::fromEuler(0.0f, 90.0f, 0.0f), 90.0f},
        {Quat::identity(), Quat::fromEuler(0.0f, 270.0f, 0.0f), 90.0f},
        {Quat::identity(), Quat::fromEuler(180.0f, 0.0f, 0.0f), 180.0f},
        {Quat::fromEuler(10.0f, 0.0f, 0.0f), Quat::fromEuler(350.0f, 0.0f, 0.0f), 20.0f},
        {q, q * Quat::fromEuler(0.0f, 0.0f, 75.0f), 75.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.expected);
        EXPECT_NEAR(c.expected, angleBetween(c.a, c.b), 0.05f);
        // Swapping the arguments must not change the result or its sign.
        EXPECT_NEAR(c.expected, angleBetween(c.b, c.a), 0.05f);
    }
}

// Tests of easing and spinning compare rotations a hundredth of a degree apart.
TEST(QuatTest, AngleBetweenIsExactForSmallTurns) {
    const Quat q = Quat::fromEuler(20.0f, 30.0f, 40.0f);
    // The tolerance shrinks with the angle, to one percent of it. An arccosine of the dot product
    // in floats would fail: for 0.001 degrees the cosine of the half angle differs from 1 by about
    // 4e-11, which rounds away and gives 0.
    for (const float degrees : {0.001f, 0.01f, 0.1f}) {
        SCOPED_TRACE(degrees);
        EXPECT_NEAR(angleBetween(q, q * Quat::fromEuler(0.0f, degrees, 0.0f)), degrees, degrees * 1e-2f);
        EXPECT_NEAR(angleBetween(Quat::identity(), Quat::fromEuler(degrees, 0.0f, 0.0f)), degrees, degrees * 1e-2f);
    }
}

}  // namespace
}  // namespace orbitra
