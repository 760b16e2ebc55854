#pragma once

#include "math/Quat.h"
#include "math/Vec3.h"

namespace orbitra {

// A box turned by a unit rotation; half extents are non-negative and may be zero.
struct OrientedBox {
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
};

}  // namespace orbitra
