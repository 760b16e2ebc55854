#pragma once

// The physics components: box and sphere colliders (triggers or solid) and the rigid body that
// makes an object meet every other collider. The game moves bodies itself.

#include <cstdint>

#include "math/Vec3.h"
#include "orbitra/Component.h"
#include "orbitra/GameObject.h"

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

    // Enabled, on a live object that is active in the hierarchy. Inline: the contact step asks it
    // of every body and every collider a body reaches, each frame.
    bool participates() const {
        const GameObject& object = gameObject();
        return enabled && object.alive() && object.activeInHierarchy();
    }

protected:
    explicit Collider(Shape shape) : shape_(shape) {}

private:
    friend class ContactSystem;

    const Shape shape_;
    uint64_t serial_ = 0;
    std::size_t slot_ = 0;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    static constexpr const char* kTypeName = "BoxCollider";

    BoxCollider() : ComponentOf(Shape::Box) {}

    Vec3 size = Vec3::one();
};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    static constexpr const char* kTypeName = "SphereCollider";

    SphereCollider() : ComponentOf(Shape::Sphere) {}

    float radius = 0.5f;
};

// Marks an object whose colliders take part in contacts with every other collider. The game moves
// bodies itself (kinematic); there is no simulated dynamics.
class RigidBody : public ComponentOf<RigidBody> {
public:
    static constexpr const char* kTypeName = "RigidBody";

    bool isKinematic = true;
    ComponentKind kind() const override { return ComponentKind::RigidBody; }
};

}  // namespace orbitra
