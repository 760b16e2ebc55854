#pragma once

#include "math/Vec3.h"

namespace orbitra {

// World-space axis-aligned bounds for the broad phase; min <= max on every axis.
struct Aabb {
    Vec3 min;
    Vec3 max;

    // Touching bounds overlap, so a resting contact is never culled here.
    bool overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
};

}  // namespace orbitra
