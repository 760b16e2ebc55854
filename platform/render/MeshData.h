#pragma once

#include <cstdint>
#include <vector>

#include "math/Vec3.h"

namespace orbitra {

// A vertex as the renderer uploads it: position and unit normal, interleaved.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

// A triangle mesh made in code. Each triangle (a, b, c) is wound so that cross(b - a, c - a)
// points out of the surface.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

}  // namespace orbitra
