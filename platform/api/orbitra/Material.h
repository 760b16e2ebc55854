#pragma once

#include <memory>
#include <string>

#include "math/Rgba.h"

namespace orbitra {

enum class MaterialLook { Lit, Unlit, Glass };

// A surface look shared by the renderers that use it. Changing a shared material changes every
// renderer that holds it; a renderer's own copy (MeshRenderer::ownMaterial) changes only that one.
struct Material {
    std::string name;
    Rgba color = Rgba::white();
    MaterialLook look = MaterialLook::Lit;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace orbitra
