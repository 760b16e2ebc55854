#pragma once

#include <vector>

#include "gl/GlMesh.h"
#include "render/MeshShapes.h"

namespace orbitra {

// Every mesh made in code, built and uploaded once when the renderer starts.
class GlMeshCache {
public:
    GlMeshCache();

    const GlMesh& operator[](MeshId mesh) const { return meshes_[static_cast<std::size_t>(mesh)]; }
    const std::vector<GlMesh>& all() const { return meshes_; }

private:
    std::vector<GlMesh> meshes_;
};

}  // namespace orbitra
