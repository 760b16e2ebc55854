/*
 * Lets renderers share one material until a caller wants to change it: ownMaterial() gives the
 * renderer a private copy, and copying such a renderer copies that material too.
 */
#include "orbitra/Render.h"

namespace orbitra {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : ComponentOf(other),
      mesh(other.mesh),
      sharp(other.sharp),
      shadow(other.shadow),
      material_(other.ownsMaterial_ ? std::make_shared<Material>(*other.material_) : other.material_),
      ownsMaterial_(other.ownsMaterial_) {}

// The copy is made on the first call; later calls return the same one, so earlier changes to it
// are kept.
Material& MeshRenderer::ownMaterial() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

}  // namespace orbitra
