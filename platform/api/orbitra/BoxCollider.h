/*
 * Gives Collider its box shape and a size, which starts at Vec3::one().
 */
#pragma once

#include "orbitra/Collider.h"

namespace orbitra {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    static constexpr const char* kTypeName = "BoxCollider";

    BoxCollider() : ComponentOf(Shape::Box) {}

    Vec3 size = Vec3::one();
};

}  // namespace orbitra
