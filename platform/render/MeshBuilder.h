#pragma once

#include <span>

#include "math/Vec3.h"
#include "render/MeshData.h"

namespace orbitra {

// A point of a profile revolved about the y-axis: distance from the axis, height, and the
// normal there as its radial and vertical parts.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

// Assembles MeshData from flat facets and surfaces of revolution, keeping every triangle wound
// outwards (cross(b - a, c - a) points out of the surface).
class MeshBuilder {
public:
    // A flat triangle, wound outwards as given.
    void triangle(Vec3 a, Vec3 b, Vec3 c);
    // A flat quad with corners in order round it, wound outwards as given.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    // A smooth strip swept once round the y-axis (angle 0 at +z, turning towards +x). Walking
    // the profile from one point to the next, the outside lies where normals point: a
    // sphere's profile runs from the top pole down. Points on the axis close the surface there.
    void revolve(std::span<const ProfilePoint> profile, int segments);

    MeshData take() { return std::move(mesh_); }

private:
    uint16_t vertex(Vec3 position, Vec3 normal);

    MeshData mesh_;
};

}  // namespace orbitra
