#pragma once

#include "physics/Aabb.h"
#include "physics/OrientedBox.h"
#include "physics/Sphere.h"

namespace orbitra {

// Narrow-phase overlap tests. Touching is a contact: gaps up to a hundred-thousandth of the pair's
// size count as touching, so rounding in the rotations never splits a resting contact.

// World bounds for the broad phase, a hair beyond the shape so that they keep every touching pair.
Aabb boundsOf(const OrientedBox& box);
Aabb boundsOf(const Sphere& sphere);

bool overlap(const OrientedBox& a, const OrientedBox& b);
bool overlap(const Sphere& a, const Sphere& b);
bool overlap(const Sphere& sphere, const OrientedBox& box);
inline bool overlap(const OrientedBox& box, const Sphere& sphere) { return overlap(sphere, box); }

}  // namespace orbitra
