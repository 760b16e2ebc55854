/*
 * Adds a sphere's radius to what the Collider base holds.
 */
#pragma once

#include "orbitra/Collider.h"

namespace orbitra {

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    static constexpr const char* kTypeName = "SphereCollider";

    SphereCollider() : ComponentOf(Shape::Sphere) {}

    // The default 0.5 makes a sphere one unit across.
    float radius = 0.5f;
};

}  // namespace orbitra
