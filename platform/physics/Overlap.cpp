#include "physics/Overlap.h"

#include <array>
#include <cmath>

namespace orbitra {

namespace {

// Gaps below this fraction of a pair's size count as touching: well above the rounding that
// rotating and projecting leave in single precision, far below anything a player could see.
constexpr float kContactSlack = 1e-5f;

using Axes = std::array<Vec3, 3>;

constexpr Axes kUnitAxes{Vec3::right(), Vec3::up(), Vec3::forward()};

// Where a unit rotation sends the local x, y and z axes: the columns of its matrix.
Axes axesOf(const Quat& q) {
    const float xx = q.x * q.x;
    const float yy = q.y * q.y;
    const float zz = q.z * q.z;
    const float xy = q.x * q.y;
    const float xz = q.x * q.z;
    const float yz = q.y * q.z;
    const float wx = q.w * q.x;
    const float wy = q.w * q.y;
    const float wz = q.w * q.z;
    return {Vec3{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)},
            Vec3{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)},
            Vec3{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)}};
}

// Coordinates of v along each of the three axes.
Vec3 project(const Axes& axes, Vec3 v) { return {dot(axes[0], v), dot(axes[1], v), dot(axes[2], v)}; }

float sumOf(Vec3 v) { return v.x + v.y + v.z; }

// Whether a squared distance is within reach, allowing the touching slack for a pair of this size.
bool withinReach(float sqrDistance, float reach, float pairSize) {
    const float limit = reach + kContactSlack * pairSize;
    return sqrDistance <= limit * limit;
}

// Two boxes seen from the first one's frame, where its axes are the unit axes.
struct BoxPair {
    Vec3 offset;  // second centre minus first centre
    Vec3 firstHalf;
    Axes secondAxes;
    Vec3 secondHalf;
    float slack;  // touching tolerance per unit of axis length, measured as the sum of |components|
};

BoxPair inFrameOf(const OrientedBox& a, const OrientedBox& b) {
    const Axes axesA = axesOf(a.rotation);
    const Axes axesB = axesOf(b.rotation);
    const Vec3 offset = project(axesA, b.center - a.center);
    const float pairSize = sumOf(abs(offset)) + sumOf(a.halfExtents) + sumOf(b.halfExtents);
    return {offset,
            a.halfExtents,
            {project(axesA, axesB[0]), project(axesA, axesB[1]), project(axesA, axesB[2])},
            b.halfExtents,
            kContactSlack * pairSize};
}

// Whether the boxes' shadows on the axis leave a gap. The axis need not be unit length: every
// term scales with it, so the near-zero cross product of near-parallel edges shrinks the gap and
// the tolerance alike and cannot separate boxes on rounding noise.
bool separatedAlong(const BoxPair& pair, Vec3 axis) {
    const float firstReach = dot(pair.firstHalf, abs(axis));
    const float secondReach = dot(pair.secondHalf, abs(project(pair.secondAxes, axis)));
    const float gap = std::fabs(dot(pair.offset, axis)) - firstReach - secondReach;
    return gap > pair.slack * sumOf(abs(axis));
}

bool separatedByFaces(const BoxPair& pair) {
    for (const Vec3& normal : kUnitAxes) {
        if (separatedAlong(pair, normal)) {
            return true;
        }
    }
    for (const Vec3& normal : pair.secondAxes) {
        if (separatedAlong(pair, normal)) {
            return true;
        }
    }
    return false;
}

bool separatedByEdgePairs(const BoxPair& pair) {
    for (const Vec3& firstEdge : kUnitAxes) {
        for (const Vec3& secondEdge : pair.secondAxes) {
            if (separatedAlong(pair, cross(firstEdge, secondEdge))) {
                return true;
            }
        }
    }
    return false;
}

// One world axis's components along the box's axes: a row of the rotation's matrix.
Vec3 rowOf(const Axes& axes, float Vec3::*component) {
    return {axes[0].*component, axes[1].*component, axes[2].*component};
}

// How far a box with half extents h reaches from its centre along a world axis, given that axis's
// row, grown by the touching slack of the box's own size, so that rounding in the rotation cannot
// make the broad phase cull a pair the exact tests count as touching. One function for every axis,
// so the z alone comes out as the whole bounds' z.
float reachAlong(Vec3 row, Vec3 h) {
    return std::fabs(row.x) * h.x + std::fabs(row.y) * h.y + std::fabs(row.z) * h.z + kContactSlack * sumOf(h);
}

float reachOf(const Sphere& sphere) { return sphere.radius * (1.0f + kContactSlack); }

}  // namespace

Aabb boundsOf(const OrientedBox& box) {
    const Axes axes = axesOf(box.rotation);
    const Vec3 h = box.halfExtents;
    const Vec3 reach{reachAlong(rowOf(axes, &Vec3::x), h), reachAlong(rowOf(axes, &Vec3::y), h),
                     reachAlong(rowOf(axes, &Vec3::z), h)};
    return {box.center - reach, box.center + reach};
}

Aabb boundsOf(const Sphere& sphere) {
    const Vec3 reach = Vec3::one() * reachOf(sphere);
    return {sphere.center - reach, sphere.center + reach};
}

ZSpan zSpanOf(const OrientedBox& box) {
    const float reach = reachAlong(rowOf(axesOf(box.rotation), &Vec3::z), box.halfExtents);
    return {box.center.z - reach, box.center.z + reach};
}

ZSpan zSpanOf(const Sphere& sphere) {
    const float reach = reachOf(sphere);
    return {sphere.center.z - reach, sphere.center.z + reach};
}

// Separating-axis test: three face normals of each box, then the nine edge-pair cross products.
bool overlap(const OrientedBox& a, const OrientedBox& b) {
    const BoxPair pair = inFrameOf(a, b);
    return !separatedByFaces(pair) && !separatedByEdgePairs(pair);
}

bool overlap(const Sphere& a, const Sphere& b) {
    const Vec3 offset = b.center - a.center;
    const float reach = a.radius + b.radius;
    return withinReach(offset.sqrLength(), reach, sumOf(abs(offset)) + reach);
}

// Distance from the sphere's centre to the nearest point of the box, in the box's frame.
bool overlap(const Sphere& sphere, const OrientedBox& box) {
    const Vec3 local = project(axesOf(box.rotation), sphere.center - box.center);
    const Vec3 h = box.halfExtents;
    const Vec3 nearest{clamp(local.x, -h.x, h.x), clamp(local.y, -h.y, h.y), clamp(local.z, -h.z, h.z)};
    const float pairSize = sumOf(abs(local)) + sumOf(h) + sphere.radius;
    return withinReach((local - nearest).sqrLength(), sphere.radius, pairSize);
}

}  // namespace orbitra
