/*
 * Turns a collider's authored shape into a world-space box or sphere and passes it to the bounds
 * and overlap functions, computing it afresh from the transform on every call.
 */
#include "physics/ColliderShape.h"

#include <algorithm>

#include "orbitra/GameObject.h"
#include "orbitra/Physics.h"
#include "physics/Overlap.h"

namespace orbitra {
namespace {

OrientedBox worldBox(const Collider& collider) {
    const Transform& t = collider.gameObject().transform();
    // The cast relies on the callers having checked isBox() first.
    const Vec3 size = static_cast<const BoxCollider&>(collider).size;
    // A mirroring scale is negative, and half extents must not be: size 2 at scale -3 gives 3.
    return {t.transformPoint(collider.center), t.rotation(), abs(scale(size * 0.5f, t.lossyScale()))};
}

Sphere worldSphere(const Collider& collider) {
    const Transform& t = collider.gameObject().transform();
    const Vec3 s = abs(t.lossyScale());
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // -4, 2) becomes 2.
    const float radius = static_cast<const SphereCollider&>(collider).radius * std::max({s.x, s.y, s.z});
    return {t.transformPoint(collider.center), radius};
}

bool isBox(const Collider& collider) { return collider.shape() == Collider::Shape::Box; }

}  // namespace

Aabb worldBounds(const Collider& collider) {
    return isBox(collider) ? boundsOf(worldBox(collider)) : boundsOf(worldSphere(collider));
}

bool collidersOverlap(const Collider& a, const Collider& b) {
    if (isBox(a)) {
        return isBox(b) ? overlap(worldBox(a), worldBox(b)) : overlap(worldSphere(b), worldBox(a));
    }
    return isBox(b) ? overlap(worldSphere(a), worldBox(b)) : overlap(worldSphere(a), worldSphere(b));
}

}  // namespace orbitra
