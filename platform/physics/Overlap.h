#pragma once

// The contact system's geometry: the shapes colliders become in world space, their bounds for the
// broad phase, and the narrow-phase overlap tests between them.

#include "math/Quat.h"
#include "math/Vec3.h"

namespace orbitra {

// World-space axis-aligned bounds for the broad phase; min <= max on every axis.
struct Aabb {
    Vec3 min;
    Vec3 max;

    // Touching bounds overlap, so a resting contact is never culled here.
    bool overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
};

// A box turned by a unit rotation; half extents are non-negative and may be zero.
struct OrientedBox {
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
};

// A ball with a non-negative radius; radius zero is a point.
struct Sphere {
    Vec3 center;
    float radius = 0.0f;
};

// Touching is a contact: gaps up to a hundred-thousandth of the pair's size count as touching,
// so rounding in the rotations never splits a resting contact.

// World bounds for the broad phase, a hair beyond the shape so that they keep every touching pair.
Aabb boundsOf(const OrientedBox& box);
Aabb boundsOf(const Sphere& sphere);

// The near and far end of those bounds along z alone, the very numbers boundsOf gives there, for a
// part of its work: the broad phase's sweep along the track needs no more of a collider far from
// every body.
struct ZSpan {
    float near;
    float far;
};
ZSpan zSpanOf(const OrientedBox& box);
ZSpan zSpanOf(const Sphere& sphere);

bool overlap(const OrientedBox& a, const OrientedBox& b);
bool overlap(const Sphere& a, const Sphere& b);
bool overlap(const Sphere& sphere, const OrientedBox& box);
inline bool overlap(const OrientedBox& box, const Sphere& sphere) { return overlap(sphere, box); }

}  // namespace orbitra
