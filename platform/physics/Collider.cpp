#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Overlap.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"

namespace orbitra {

bool Collider::participates() const {
    const GameObject& object = gameObject();
    return enabled && object.alive() && object.activeInHierarchy();
}

OrientedBox Collider::worldBox() const {
    const Transform& t = gameObject().transform();
    const Vec3 size = static_cast<const BoxCollider&>(*this).size;
    return {t.transformPoint(center), t.rotation(), abs(scale(size * 0.5f, t.lossyScale()))};
}

Sphere Collider::worldSphere() const {
    const Transform& t = gameObject().transform();
    const Vec3 s = abs(t.lossyScale());
    const float radius = static_cast<const SphereCollider&>(*this).radius * std::max({s.x, s.y, s.z});
    return {t.transformPoint(center), radius};
}

Aabb Collider::worldBounds() const {
    return shape_ == Shape::Box ? boundsOf(worldBox()) : boundsOf(worldSphere());
}

bool Collider::overlaps(const Collider& other) const {
    if (shape_ == Shape::Box) {
        return other.shape_ == Shape::Box ? overlap(worldBox(), other.worldBox()) : overlap(other.worldSphere(), worldBox());
    }
    return other.shape_ == Shape::Box ? overlap(worldSphere(), other.worldBox())
                                      : overlap(worldSphere(), other.worldSphere());
}

}  // namespace orbitra
