#pragma once

#include <cstdint>

#include "common/Vec3.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/OrientedBox.h"
#include "platform/physics/Sphere.h"
#include "platform/scene/Component.h"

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
    Aabb worldBounds() const;
    bool overlaps(const Collider& other) const;

protected:
    explicit Collider(Shape shape) : shape_(shape) {}

private:
    friend class ContactSystem;
    OrientedBox worldBox() const;
    Sphere worldSphere() const;

    const Shape shape_;
    uint64_t serial_ = 0;
    std::size_t slot_ = 0;
};

}  // namespace orbitra
