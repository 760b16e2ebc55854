#include "physics/ColliderShape.h"

#include <algorithm>

#include "orbitra/GameObject.h"
#include "orbitra/Physics.h"
#include "physics/Overlap.h"

namespace orbitra {
namespace {

// The shapes with their centre given, so the bounds' sweep can skip turning a centre of (0, 0, 0).
OrientedBox worldBox(const Collider& collider, Vec3 center) {
    const Transform& t = collider.gameObject().transform();
    const Vec3 size = static_cast<const BoxCollider&>(collider).size;
    return {center, t.rotation(), abs(scale(size * 0.5f, t.lossyScale()))};
}

Sphere worldSphere(const Collider& collider, Vec3 center) {
    const Transform& t = collider.gameObject().transform();
    const Vec3 s = abs(t.lossyScale());
    const float radius = static_cast<const SphereCollider&>(collider).radius * std::max({s.x, s.y, s.z});
    return {center, radius};
}

Vec3 worldCenter(const Collider& collider) { return collider.gameObject().transform().transformPoint(collider.center); }

OrientedBox worldBox(const Collider& collider) { return worldBox(collider, worldCenter(collider)); }
Sphere worldSphere(const Collider& collider) { return worldSphere(collider, worldCenter(collider)); }

bool isBox(const Collider& collider) { return collider.shape() == Collider::Shape::Box; }

}  // namespace

Aabb worldBounds(const Collider& collider) {
    return isBox(collider) ? boundsOf(worldBox(collider)) : boundsOf(worldSphere(collider));
}

// The object's position is where a centre of (0, 0, 0) lands, turned or not: the same number but
// for the sign of a zero, which no comparison of bounds sees.
ZSpan worldZSpan(const Collider& collider) {
    const Vec3 c = collider.center;
    const bool centred = c.x == 0.0f && c.y == 0.0f && c.z == 0.0f;
    const Vec3 center = centred ? collider.gameObject().transform().position() : worldCenter(collider);
    return isBox(collider) ? zSpanOf(worldBox(collider, center)) : zSpanOf(worldSphere(collider, center));
}

bool collidersOverlap(const Collider& a, const Collider& b) {
    if (isBox(a)) {
        return isBox(b) ? overlap(worldBox(a), worldBox(b)) : overlap(worldSphere(b), worldBox(a));
    }
    return isBox(b) ? overlap(worldSphere(a), worldBox(b)) : overlap(worldSphere(a), worldSphere(b));
}

}  // namespace orbitra
