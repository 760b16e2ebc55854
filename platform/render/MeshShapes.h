#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "math/Vec3.h"
#include "render/MeshData.h"

namespace orbitra {

// The meshes made in code that MeshRenderer::mesh names. All are centred on the origin:
//   cube      1 x 1 x 1
//   sphere    diameter 1
//   cylinder  diameter 1, height 1, along y (the data stands posts and podiums on that height)
//   cone      base diameter 1 at y = -0.5, apex at y = +0.5
//   capsule   diameter 1, height 2 with round ends, along y
//   torus     a ring about y lying in the xz-plane: outer diameter 1, tube diameter 0.1
//   diamond   octahedron with its corners at 0.5 on each axis, flat facets
//   plane     10 x 10 in the xz-plane at y = 0, facing +y (one-sided, the usual ground)
// Faceted shapes have flat normals, round ones smooth normals. The order puts the plane last,
// so the ground, which covers most of the screen, is drawn after what stands on it.
enum class MeshId : uint8_t { Cube, Sphere, Cylinder, Cone, Capsule, Torus, Diamond, Plane };
inline constexpr std::size_t kMeshCount = 8;

std::string_view meshName(MeshId mesh);
std::optional<MeshId> findMesh(std::string_view name);
// The mesh of that name; throws EngineError naming the meshes for any other name.
MeshId meshNamed(std::string_view name);
// "cube, sphere, ..., plane", for messages.
std::string meshNameList();

// Half the size of the mesh's bounding box, and the radius of a sphere about the origin that
// holds every vertex (what the renderer culls by).
Vec3 meshHalfExtents(MeshId mesh);
float meshBoundingRadius(MeshId mesh);

MeshData buildMesh(MeshId mesh);
// Throws EngineError for a name that is not one of the meshes above.
MeshData buildMesh(std::string_view name);

}  // namespace orbitra
