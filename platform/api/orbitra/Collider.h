#pragma once

#include <cstdint>

#include "math/Vec3.h"
#include "orbitra/Component.h"

namespace orbitra {

// A box or sphere volume, scaled by its object's world scale. A trigger reports enter and exit;
// two solid colliders report the beginning of a collision.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere };

    Shape shape() const { return shape_; }
    ComponentKind kind() const override { return ComponentKind::Collider; }
    Vec3 center;
    bool isTrigger = false;

    // Enabled, on a live object that is active in the hierarchy.
    bool participates() const;

protected:
    explicit Collider(Shape shape) : shape_(shape) {}

private:
    friend class ContactSystem;

    const Shape shape_;
    uint64_t serial_ = 0;
    std::size_t slot_ = 0;
};

}  // namespace orbitra
