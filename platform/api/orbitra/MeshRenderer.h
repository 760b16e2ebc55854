#pragma once

#include <string>

#include "orbitra/Material.h"
#include "orbitra/Component.h"

namespace orbitra {

// Draws a mesh made in code (cube, sphere, cylinder, cone, capsule, torus, diamond, plane) with a material.
class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    static constexpr const char* kTypeName = "MeshRenderer";

    std::string mesh = "cube";

    MeshRenderer() = default;
    // A copy of a renderer that owns its material gets its own copy of it, so a prefab's own
    // colour never ties its copies together.
    MeshRenderer(const MeshRenderer& other);
    MeshRenderer& operator=(const MeshRenderer&) = delete;

    const MaterialRef& material() const { return material_; }
    // Shares the given material (changing it changes every renderer that shares it).
    void setMaterial(MaterialRef material) {
        material_ = std::move(material);
        ownsMaterial_ = false;
    }
    // This renderer's own copy of its material, made on first use, so a colour change stays local.
    Material& ownMaterial();

private:
    MaterialRef material_ = std::make_shared<Material>();
    bool ownsMaterial_ = false;
};

}  // namespace orbitra
