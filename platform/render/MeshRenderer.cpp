#include "platform/render/MeshRenderer.h"

namespace orbitra {

Material& MeshRenderer::ownMaterial() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

}  // namespace orbitra
