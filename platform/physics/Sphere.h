#pragma once

#include "math/Vec3.h"

namespace orbitra {

// A ball with a non-negative radius; radius zero is a point.
struct Sphere {
    Vec3 center;
    float radius = 0.0f;
};

}  // namespace orbitra
