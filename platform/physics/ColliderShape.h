#pragma once

// A collider's volume in world space, as the contact system tests it: its object's transform and
// world scale applied to the authored box or sphere.

#include "physics/Overlap.h"

namespace orbitra {

class Collider;

// The world-space bounds of the collider's volume.
Aabb worldBounds(const Collider& collider);
// Those bounds' near and far end along z, for less work than the whole bounds.
ZSpan worldZSpan(const Collider& collider);
// Whether the two colliders' volumes overlap now.
bool collidersOverlap(const Collider& a, const Collider& b);

}  // namespace orbitra
