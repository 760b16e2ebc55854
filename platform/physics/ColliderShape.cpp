#include "physics/ColliderShape.h"

#include <algorithm>

#include "orbitra/GameObject.h"
#include "orbitra/Physics.h"
#include "physics/Overlap.h"

namespace orbitra {
namespace {

// A centre of (0, 0, 0), which most colliders have, lands on the object's position, turned or not:
// the same number but for the sign of a zero, which no comparison of bounds or shapes sees.
Vec3 worldCenter(const Collider& collider) {
    const Vec3 c = collider.center;
    const Transform& t = collider.gameObject().transform();
    return c.x == 0.0f && c.y == 0.0f && c.z == 0.0f ? t.position() : t.transformPoint(c);
}

OrientedBox worldBox(const Collider& collider) {
    const Transform& t = collider.gameObject().transform();
    const Vec3 size = static_cast<const BoxCollider&>(collider).size;
    return {worldCenter(collider), t.rotation(), abs(scale(size * 0.5f, t.lossyScale()))};
}

Sphere worldSphere(const Collider& collider) {
    const Transform& t = collider.gameObject().transform();
    const Vec3 s = abs(t.lossyScale());
    const float radius = static_cast<const SphereCollider&>(collider).radius * std::max({s.x, s.y, s.z});
    return {worldCenter(collider), radius};
}

bool isBox(const Collider& collider) { return collider.shape() == Collider::Shape::Box; }

}  // namespace

Aabb worldBounds(const Collider& collider) {
    return isBox(collider) ? boundsOf(worldBox(collider)) : boundsOf(worldSphere(collider));
}

ZSpan worldZSpan(const Collider& collider) {
    return isBox(collider) ? zSpanOf(worldBox(collider)) : zSpanOf(worldSphere(collider));
}

bool collidersOverlap(const Collider& a, const Collider& b) {
    if (isBox(a)) {
        return isBox(b) ? overlap(worldBox(a), worldBox(b)) : overlap(worldSphere(b), worldBox(a));
    }
    return isBox(b) ? overlap(worldSphere(a), worldBox(b)) : overlap(worldSphere(a), worldSphere(b));
}

}  // namespace orbitra
