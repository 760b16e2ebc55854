/*
 * Builds the meshes in MeshId order, so an id is also the index.
 */
#include "gl/GlMeshCache.h"

namespace orbitra {

GlMeshCache::GlMeshCache() {
    meshes_.reserve(kMeshCount);
    for (std::size_t i = 0; i < kMeshCount; ++i) {
        meshes_.emplace_back(buildMesh(static_cast<MeshId>(i)));
    }
}

}  // namespace orbitra
