/*
 * Checks the overlap tests for oriented boxes and spheres, and the axis-aligned bounds and z spans
 * computed from them. Small builders place pairs with a known gap or depth into a table of cases,
 * which one test runs as placed and another runs again after turning and shifting both boxes
 * together. Two rules hold throughout: shapes that just touch count as overlapping, and bounds may
 * overlap where the shapes do not, but must never be apart where the shapes meet. The pair tables
 * are checked in both argument orders, except in the turned and shifted run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "physics/Overlap.h"

namespace orbitra {
namespace {

// For a cube of half extent 1, the distance from its centre to the middle of an edge; kRoot3 is
// the distance to a corner.
const float kRoot2 = std::sqrt(2.0f);
const float kRoot3 = std::sqrt(3.0f);
const Vec3 kUnitHalf = Vec3::one();
const Vec3 kDiagonal = Vec3::one() / kRoot3;

void expectNear(Vec3 expected, Vec3 actual, float tolerance) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Exact, with no tolerance, and a point on the surface counts as inside. Bounds that fall short by
// a rounding error fail here.
void expectInside(const Aabb& bounds, Vec3 point) {
    EXPECT_LE(bounds.min.x, point.x);
    EXPECT_LE(bounds.min.y, point.y);
    EXPECT_LE(bounds.min.z, point.z);
    EXPECT_GE(bounds.max.x, point.x);
    EXPECT_GE(bounds.max.y, point.y);
    EXPECT_GE(bounds.max.z, point.z);
}

// A cube of side 2, so two aligned cubes touch when their centres are 2 apart along an axis.
OrientedBox cube(Vec3 center, Quat rotation = Quat::identity()) { return {center, rotation, kUnitHalf}; }

// The rotation that takes one unit direction onto another (they must not be opposite).
Quat turnFromTo(Vec3 from, Vec3 to) {
    const Vec3 axis = cross(from, to);
    // The cross product's length is the sine and the dot product the cosine of the angle, so atan2
    // covers 0 to 180 degrees. Taking up onto -kDiagonal has a cosine of -0.577, about 125
    // degrees. Equal directions would leave no axis to divide by either; the ones used here are
    // well clear of that.
    const float degrees = std::atan2(axis.length(), dot(from, to)) * kRadToDeg;
    return Quat::fromAxisAngle(axis / axis.length(), degrees);
}

// A box turned, together with its place, about the world origin.
OrientedBox turned(const OrientedBox& box, const Quat& turn) {
    // The box's own rotation applies first, then the turn. Giving both boxes of a pair the same
    // turn keeps their places relative to each other, and so the expected answer.
    return {turn * box.center, turn * box.rotation, box.halfExtents};
}

// The expected overlap holds for the pair however it is moved as a whole. The expected
// boundsOverlap holds only for the pose given, since axis-aligned bounds change as the boxes turn.
struct BoxCase {
    const char* name;
    OrientedBox a;
    OrientedBox b;
    bool overlaps;
    bool boundsOverlap;
};

// A cube beyond the corner (1, 1, 1) of the unit cube at the origin, showing that corner one of
// its own features (face, edge or corner, picked by a local direction and its distance from the
// centre) across a gap along the diagonal. Any gap above zero is a true separation.
BoxCase acrossTheCorner(const char* name, Vec3 localFeatureDirection, float featureDistance, float gap) {
    const Quat spin = Quat::fromAxisAngle(kDiagonal, 25.0f);  // keeps b off any lucky alignment
    // First the feature is turned to point back at the corner of A, then the spin goes round that
    // same diagonal, which leaves the feature facing the corner.
    const Quat rotation = spin * turnFromTo(localFeatureDirection, -kDiagonal);
    // The corner of A is kRoot3 from the origin. For a face and a gap of 0.01, the centre of b is
    // 1.732 + 1 + 0.01 = 2.742 out, or 1.583 along each axis. Any turn of b reaches at least 1
    // along each axis, so the bounds meet although the cubes do not.
    return {name, cube({0, 0, 0}), cube(kDiagonal * (kRoot3 + featureDistance + gap), rotation), gap <= 0.0f, true};
}

// Cube A turned 45 degrees about z has a top edge along z; cube B turned 45 degrees about x has
// a bottom edge along x. The two edges cross with a vertical gap, and the whole pair is tilted so
// the separating direction (z cross x) is not a world axis and the bounds overlap.
BoxCase crossedEdges(const char* name, float gap) {
    const Quat tilt = Quat::fromEuler(30.0f, 0.0f, 20.0f);
    const OrientedBox a = cube({0, 0, 0}, Quat::fromEuler(0, 0, 45));
    // Each of the two edges is kRoot2 from its cube's centre, so centres 2.828 apart make them
    // touch. A gap of 0.05 raises b to 2.878, and -0.05 sinks the edges into each other.
    const OrientedBox b = cube({0, 2.0f * kRoot2 + gap, 0}, Quat::fromEuler(45, 0, 0));
    return {name, turned(a, tilt), turned(b, tilt), gap <= 0.0f, true};
}

// Two boxes with the same rotation, b offset by the given amount along their shared axes.
BoxCase parallel(const char* name, Vec3 half, Vec3 localOffset, bool overlaps, bool boundsOverlap) {
    const Quat q = Quat::fromEuler(30.0f, 40.0f, 50.0f);
    const Vec3 center{1.0f, -2.0f, 0.5f};
    // The offset is turned into world space, so it is measured along the boxes' own axes. They are
    // apart when it exceeds twice the half extent on some axis: with half extents of 1, 2.01 along
    // x leaves 0.01, while 1.99 overlaps.
    return {name, {center, q, half}, {center + q * localOffset, q, half}, overlaps, boundsOverlap};
}

// A cube turned 45 degrees about y is a diamond seen from above, with a side where x + z = 1.414.
// A cube centred at (2, 0, 2) has its near corner at x + z = 2, outside; one at (1.6, 0, 1.6) has
// it at 1.2, inside. The bounds, reaching 1.414 along x and z, overlap in both. Boxes with zero
// half extents stand for segments, plates and points, where some axes have no length and parallel
// edges have no cross product to separate along.
std::vector<BoxCase> boxCases() {
    const Quat y45 = Quat::fromEuler(0, 45, 0);
    const Vec3 point = Vec3::zero();
    return {
        {"aligned apart", cube({0, 0, 0}), cube({2.5f, 0, 0}), false, false},
        {"aligned just apart", cube({0, 0, 0}), cube({0, 0, -2.001f}), false, false},
        {"aligned faces touching", cube({0, 0, 0}), cube({2, 0, 0}), true, true},
        {"aligned edges touching", cube({0, 0, 0}), cube({2, -2, 0}), true, true},
        {"aligned corners touching", cube({0, 0, 0}), cube({2, 2, 2}), true, true},
        {"aligned overlapping", cube({0, 0, 0}), cube({1.5f, 0.5f, -0.5f}), true, true},
        {"small box inside",
         cube({0, 0, 0}),
         {{0.3f, 0.2f, 0.1f}, Quat::fromEuler(10, 20, 30), {0.1f, 0.2f, 0.1f}},
         true,
         true},
        {"45 about y, corner of b off the diamond's edge", cube({0, 0, 0}, y45), cube({2, 0, 2}), false, true},
        {"45 about y, corner of b across the diamond's edge", cube({0, 0, 0}, y45), cube({1.6f, 0, 1.6f}), true, true},
        {"both 45 about y, side by side along their own z", cube({0, 0, 0}, y45), cube({2.05f, 0, 2.05f}, y45), false,
         true},
        {"both 45 about y, overlapping along their own z", cube({0, 0, 0}, y45), cube({1.3f, 0, 1.3f}, y45), true,
         true},
        crossedEdges("crossed edges apart", 0.05f),
        crossedEdges("crossed edges overlapping", -0.05f),
        acrossTheCorner("corner facing a face, apart", Vec3::up(), 1.0f, 0.01f),
        acrossTheCorner("corner facing a face, overlapping", Vec3::up(), 1.0f, -0.01f),
        acrossTheCorner("corner facing an edge, apart", Vec3{0, 1, 1} / kRoot2, kRoot2, 0.01f),
        acrossTheCorner("corner facing an edge, overlapping", Vec3{0, 1, 1} / kRoot2, kRoot2, -0.01f),
        acrossTheCorner("corner facing a corner, apart", Vec3{1, -1, 1} / kRoot3, kRoot3, 0.01f),
        acrossTheCorner("corner facing a corner, overlapping", Vec3{1, -1, 1} / kRoot3, kRoot3, -0.01f),
        parallel("parallel faces touching", kUnitHalf, {2.0f, 0.5f, -0.3f}, true, true),
        parallel("parallel just apart", kUnitHalf, {2.01f, 0.5f, -0.3f}, false, true),
        parallel("parallel overlapping", kUnitHalf, {1.99f, 0.5f, -0.3f}, true, true),
        parallel("parallel segments in line, overlapping", {1, 0, 0}, {1.5f, 0, 0}, true, true),
        parallel("parallel segments in line, apart", {1, 0, 0}, {2.5f, 0, 0}, false, false),
        parallel("parallel segments side by side", {1, 0, 0}, {0.5f, 0.01f, 0}, false, true),
        parallel("parallel plates in one plane, overlapping", {1, 0, 1}, {1.5f, 0, 0.5f}, true, true),
        parallel("same point", point, point, true, true),
        parallel("points apart", point, {0, 0, 0.01f}, false, false),
        {"point inside a box", cube({0, 0, 0}, y45), {{0.5f, 0.9f, 0.5f}, Quat::identity(), point}, true, true},
        {"point on a face", cube({0, 0, 0}), {{0.3f, 1.0f, -0.2f}, Quat::fromEuler(5, 6, 7), point}, true, true},
        {"point just outside a corner",
         cube({0, 0, 0}, y45),
         {{1.0f, 0.5f, 0.42f}, Quat::identity(), point},
         false,
         true},
    };
}

// Runs each case both ways round, as the answer may not depend on which box comes first. The
// case's name is added to any failure message.
TEST(OverlapTest, BoxPairsInEitherOrder) {
    for (const BoxCase& c : boxCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.overlaps, overlap(c.a, c.b));
        EXPECT_EQ(c.overlaps, overlap(c.b, c.a));
        // Never apart where the boxes touch; overlapping where the case shows the bounds fooled.
        EXPECT_EQ(c.boundsOverlap, boundsOf(c.a).overlaps(boundsOf(c.b)));
    }
}

TEST(OverlapTest, BoxPairsGiveTheSameAnswerWhereverTheyAreAndHoweverTheyAreTurned) {
    // Two of the turns map axes onto axes and two are general, so the latter bring rounding into
    // the touching cases. Those must still overlap, while the narrowest gap in the table, 0.001,
    // must still be seen as a gap.
    const std::array<Quat, 4> turns{Quat::fromEuler(0, 0, 90), Quat::fromEuler(17, -63, 140),
                                    Quat::fromEuler(0, 180, 0), Quat::fromEuler(-100, 5, 33)};
    const Vec3 shift{3.0f, -2.0f, 5.0f};
    for (const BoxCase& c : boxCases()) {
        for (const Quat& turn : turns) {
            SCOPED_TRACE(testing::Message()
                         << c.name << ", turned by " << turn.x << ", " << turn.y << ", " << turn.z << ", " << turn.w);
            OrientedBox a = turned(c.a, turn);
            OrientedBox b = turned(c.b, turn);
            // Shifted after the turn and by the same amount, so the pair stays rigid. Only the
            // exact test is compared, since boundsOverlap was given for the unturned pose.
            a.center += shift;
            b.center += shift;
            EXPECT_EQ(c.overlaps, overlap(a, b));
        }
    }
}

TEST(OverlapTest, SpherePairs) {
    struct Case {
        const char* name;
        Sphere a;
        Sphere b;
        bool overlaps;
    };
    // On the slant the centres differ by (1, 2, 2), a distance of exactly 3, the sum of the radii
    // 1 and 2. A sphere of radius 0 is a point, and must still overlap a sphere whose surface it
    // lies on.
    const Case cases[] = {
        {"touching along an axis", {{0, 0, 0}, 1.0f}, {{3, 0, 0}, 2.0f}, true},
        {"touching on a slant", {{1, 1, 1}, 1.0f}, {{2, 3, 3}, 2.0f}, true},
        {"just apart", {{0, 0, 0}, 1.0f}, {{0, -3.01f, 0}, 2.0f}, false},
        {"overlapping", {{0, 0, 0}, 1.0f}, {{0.8f, 0.8f, 0.8f}, 0.5f}, true},
        {"one inside the other", {{0, 0, 0}, 5.0f}, {{1, 0, 0}, 0.5f}, true},
        {"same point", {{2, 3, 4}, 0.0f}, {{2, 3, 4}, 0.0f}, true},
        {"point on the surface", {{0, 0, 0}, 0.0f}, {{0, 0, 2}, 2.0f}, true},
        {"point outside", {{0, 0, 0}, 0.0f}, {{0, 0, 2.01f}, 2.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.overlaps, overlap(c.a, c.b));
        EXPECT_EQ(c.overlaps, overlap(c.b, c.a));
    }
}

TEST(OverlapTest, SphereAgainstBoxInEitherOrder) {
    const Quat y45 = Quat::fromEuler(0, 45, 0);
    const Quat q = Quat::fromEuler(30, 40, 50);
    // The radii 0.8 and 0.9 fall on either side of that distance. The smaller sphere misses the
    // corner, but its bounds start at 1.5 - 0.8 = 0.7 and so still overlap those of the cube.
    const Vec3 nearCorner = Vec3::one() * 1.5f;  // 0.866 from the corner (1, 1, 1)
    struct Case {
        const char* name;
        Sphere sphere;
        OrientedBox box;
        bool overlaps;
        bool boundsOverlap;
    };
    // Off the diamond, the centre (1.2, 0, 1.2) is 1.697 from the origin and the face is 1 away,
    // leaving 0.697: a radius of 0.3 falls short and 0.75 reaches. The point box at 1.3 is 0.3 off
    // on each axis, 0.52 from the sphere's centre, just beyond its radius of 0.5.
    const Case cases[] = {
        {"centre inside", {{0.5f, -0.9f, 0.5f}, 0.01f}, cube({0, 0, 0}, y45), true, true},
        {"point inside", {{0.5f, 0.5f, 0.5f}, 0.0f}, cube({0, 0, 0}, y45), true, true},
        {"point on a face", {{1.0f, 0.2f, -0.7f}, 0.0f}, cube({0, 0, 0}), true, true},
        {"touching a face", {{0, 0, -2}, 1.0f}, cube({0, 0, 0}), true, true},
        {"just off a face", {{0, 0, -2.01f}, 1.0f}, cube({0, 0, 0}), false, false},
        {"near a corner, apart", {nearCorner, 0.8f}, cube({0, 0, 0}), false, true},
        {"near a corner, overlapping", {nearCorner, 0.9f}, cube({0, 0, 0}), true, true},
        {"near a turned corner, apart", {q * nearCorner, 0.8f}, cube({0, 0, 0}, q), false, true},
        {"near a turned corner, overlapping", {q * nearCorner, 0.9f}, cube({0, 0, 0}, q), true, true},
        {"off the diamond's edge, apart", {{1.2f, 0, 1.2f}, 0.3f}, cube({0, 0, 0}, y45), false, true},
        {"off the diamond's edge, overlapping", {{1.2f, 0, 1.2f}, 0.75f}, cube({0, 0, 0}, y45), true, true},
        {"point box inside", {{1, 1, 1}, 1.0f}, {{1.5f, 1.5f, 1.5f}, q, Vec3::zero()}, true, true},
        {"point box outside", {{1, 1, 1}, 0.5f}, {{1.3f, 1.3f, 1.3f}, q, Vec3::zero()}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.overlaps, overlap(c.sphere, c.box));
        EXPECT_EQ(c.overlaps, overlap(c.box, c.sphere));
        EXPECT_EQ(c.boundsOverlap, boundsOf(c.sphere).overlaps(boundsOf(c.box)));
    }
}

TEST(OverlapTest, TouchingCountsHoweverTheBoxIsTurned) {
    // Rounding in the rotation must open no gap, in the exact tests or in the bounds that the
    // broad phase culls with: every shape here just touches the box.
    const Vec3 half{0.7f, 1.3f, 0.4f};
    const Vec3 cornerDirection = half / half.length();
    const Vec3 center{0.3f, -0.7f, 1.1f};
    const Vec3 rotations[] = {{0, 0, 0},    {0, 90, 0},      {90, 0, 0},    {0, 0, -90},   {9, 17, 1},
                              {45, 45, 45}, {123, -71, 200}, {300, 10, 95}, {-33, 250, 64}};
    for (const Vec3 degrees : rotations) {
        SCOPED_TRACE(testing::Message() << "euler " << degrees.x << ", " << degrees.y << ", " << degrees.z);
        const Quat q = Quat::fromEuler(degrees);
        const OrientedBox box{center, q, half};
        // In the box's own frame the sphere reaches from z = -1.0 up to -0.4, exactly the face,
        // and its centre lies over the inside of that face.
        const Sphere onFace{center + q * Vec3{0.2f, 0.5f, -1.0f}, 0.6f};
        // The centre lies 0.5 beyond the corner on the line from the box's centre, which makes the
        // corner the nearest point of the box, exactly one radius away.
        const Sphere onCorner{center + q * (half + cornerDirection * 0.5f), 0.5f};
        // Shares the box's rotation; its near side is at 0.95 - 0.25 = 0.7 along x, the box's own
        // half extent there.
        const OrientedBox onSide{center + q * Vec3{0.95f, 0.1f, 0.0f}, q, {0.25f, 0.2f, 0.3f}};
        EXPECT_TRUE(overlap(onFace, box));
        EXPECT_TRUE(overlap(onCorner, box));
        EXPECT_TRUE(overlap(onSide, box));
        EXPECT_TRUE(boundsOf(onFace).overlaps(boundsOf(box)));
        EXPECT_TRUE(boundsOf(onSide).overlaps(boundsOf(box)));
    }
}

// Tight: within a ten-thousandth of the corners, for a box of size 2 x 4 x 6.
constexpr float kTightBounds = 1e-4f;

// Works out the expected bounds the long way, from the eight corners, and compares boundsOf with
// them.
TEST(OverlapTest, BoundsOfATurnedBoxHoldAllCornersAndTouchThem) {
    const Vec3 center{4.0f, -5.0f, 6.0f};
    const Vec3 half{1.0f, 2.0f, 3.0f};
    const Quat rotations[] = {Quat::identity(), Quat::fromEuler(0, 45, 0), Quat::fromEuler(30, 40, 50),
                              Quat::fromEuler(-70, 200, 15)};
    for (const Quat& rotation : rotations) {
        SCOPED_TRACE(testing::Message() << "rotation " << rotation.x << ", " << rotation.y << ", " << rotation.z << ", "
                                        << rotation.w);
        const Aabb bounds = boundsOf(OrientedBox{center, rotation, half});
        // The centre is inside the box, so starting both limits from it cannot widen the result.
        Vec3 lowest = center;
        Vec3 highest = center;
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                for (const float sz : {-1.0f, 1.0f}) {
                    const Vec3 corner = center + rotation * Vec3{sx * half.x, sy * half.y, sz * half.z};
                    lowest = min(lowest, corner);
                    highest = max(highest, corner);
                }
            }
        }
        // No slack inwards: each corner must be held exactly. The comparisons that follow allow up
        // to kTightBounds of slack outwards.
        expectInside(bounds, lowest);
        expectInside(bounds, highest);
        expectNear(lowest, bounds.min, kTightBounds);
        expectNear(highest, bounds.max, kTightBounds);
    }
}

TEST(OverlapTest, BoundsOfAQuarterTurnedBoxSwapTheExtents) {
    const Vec3 center{-1.0f, 2.0f, 10.0f};
    const Vec3 half{1.0f, 2.0f, 3.0f};
    struct Case {
        Vec3 degrees;
        Vec3 expectedHalf;
    };
    // A quarter turn about one axis swaps the half extents of the other two: about x, (1, 2, 3)
    // becomes (1, 3, 2). The direction of the turn makes no difference. The last case also fixes
    // the order of Euler angles: x first gives (1, 3, 2), then y swaps x and z to give (2, 3, 1),
    // whereas y first would give (3, 1, 2).
    const Case cases[] = {
        {{90, 0, 0}, {1, 3, 2}},
        {{0, -90, 0}, {3, 2, 1}},
        {{0, 0, 90}, {2, 1, 3}},
        {{90, 90, 0}, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z);
        const Aabb bounds = boundsOf(OrientedBox{center, Quat::fromEuler(c.degrees), half});
        expectNear(center - c.expectedHalf, bounds.min, kTightBounds);
        expectNear(center + c.expectedHalf, bounds.max, kTightBounds);
    }
}

// The sweep along the track reads the z extent alone for most colliders: it must be the very
// numbers of the whole bounds, or a touching pair could be culled.
TEST(OverlapTest, TheZSpanIsTheBoundsAlongZ) {
    const Vec3 turns[] = {{0, 0, 0}, {90, 0, 0}, {0, 33, 0}, {17, 250, -61}, {45, 45, 45}, {0, 0, 179.9f}};
    for (const Vec3& degrees : turns) {
        SCOPED_TRACE(testing::Message() << "euler " << degrees.x << ", " << degrees.y << ", " << degrees.z);
        // Far out along z, where neighbouring floats are about 0.0001 apart, a sum rounded
        // differently would show up. That is why the comparison is for equality and not for
        // nearness.
        const OrientedBox box{{-3.25f, 1.5f, 1234.5f}, Quat::fromEuler(degrees), {0.3f, 2.7f, 11.0f}};
        const ZSpan span = zSpanOf(box);
        EXPECT_EQ(span.near, boundsOf(box).min.z);
        EXPECT_EQ(span.far, boundsOf(box).max.z);
    }
    const Sphere sphere{{1.0f, -2.0f, 987.25f}, 3.3f};
    EXPECT_EQ(zSpanOf(sphere).near, boundsOf(sphere).min.z);
    EXPECT_EQ(zSpanOf(sphere).far, boundsOf(sphere).max.z);
}

TEST(OverlapTest, BoundsOfASphere) {
    const Aabb bounds = boundsOf(Sphere{{1.0f, -2.0f, 3.0f}, 0.5f});
    expectNear({0.5f, -2.5f, 2.5f}, bounds.min, kTightBounds);
    expectNear({1.5f, -1.5f, 3.5f}, bounds.max, kTightBounds);
}

TEST(OverlapTest, BoundsOverlapWhenEveryAxisOverlapsOrTouches) {
    const Aabb unit{{0, 0, 0}, {1, 1, 1}};
    struct Case {
        const char* name;
        Aabb other;
        bool overlaps;
    };
    // Each of the cases apart is apart on one axis only, so leaving out the check of that axis
    // would make it fail. Touching means equal limits, as where one box ends at x = 1 and the
    // other begins there.
    const Case cases[] = {
        {"inside", {{0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}}, true},
        {"containing", {{-1, -1, -1}, {2, 2, 2}}, true},
        {"faces touching", {{1, 0, 0}, {2, 1, 1}}, true},
        {"corners touching", {{-1, -1, -1}, {0, 0, 0}}, true},
        {"apart on x only", {{1.1f, 0, 0}, {2, 1, 1}}, false},
        {"apart on y only", {{0, -2, 0}, {1, -0.1f, 1}}, false},
        {"apart on z only", {{0, 0, 1.1f}, {1, 1, 2}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.overlaps, unit.overlaps(c.other));
        // Swapping the boxes tries the other side of each axis: the box apart on x lies above the
        // unit box, and seen from that box the unit box lies below.
        EXPECT_EQ(c.overlaps, c.other.overlaps(unit));
    }
}

}  // namespace
}  // namespace orbitra
