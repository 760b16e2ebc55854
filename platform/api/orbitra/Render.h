#pragma once

// What the renderer draws: mesh renderers and their materials, the camera, the light, the
// full-screen blur, particle bursts, and the scene's fog and ambient light.

#include <cstdint>
#include <memory>
#include <string>

#include "math/Rgba.h"
#include "orbitra/Component.h"

namespace orbitra {

// Scene-wide look: fog and ambient light.
struct RenderSettings {
    bool fog = true;
    Rgba fogColor = Rgba::white();
    float fogStart = 20.0f;
    float fogEnd = 90.0f;
    Rgba ambient{0.4f, 0.4f, 0.4f, 1.0f};
};

enum class MaterialLook { Lit, Unlit, Glass };

// A surface look shared by the renderers that use it. Changing a shared material changes every
// renderer that holds it; a renderer's own copy (MeshRenderer::ownMaterial) changes only that one.
struct Material {
    std::string name;
    Rgba color = Rgba::white();
    MaterialLook look = MaterialLook::Lit;
};

using MaterialRef = std::shared_ptr<Material>;

// Draws a mesh made in code (cube, sphere, cylinder, cone, capsule, torus, diamond, plane) with a material.
class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    static constexpr const char* kTypeName = "MeshRenderer";

    std::string mesh = "cube";
    // Drawn after its camera's blur, over the softened picture, so it stays crisp (the main
    // screen's shop). Sharp meshes hide each other by depth but are drawn over everything else.
    bool sharp = false;
    // Casts a soft blob shadow on the ground (y = 0) straight below it, as wide as its footprint,
    // so a player can judge where it stands (the body, the hurdles).
    bool shadow = false;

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

// A view of the scene; cameras draw in ascending depth, each clearing to its background colour.
class Camera : public ComponentOf<Camera> {
public:
    static constexpr const char* kTypeName = "Camera";

    Rgba background = Rgba::black();
    // Clears to the scene's fog colour instead of `background`, so that a view laid over the game
    // meets the sky of whatever colour scheme the game chose.
    bool fogBackground = false;
    float fieldOfView = 60.0f;
    int depth = 0;
    // Distances of the near and far clipping planes in front of the camera.
    float nearClip = 0.3f;
    float farClip = 300.0f;
    // Seconds the view shakes each time it is shown (a hit), and how far it strays, in world units.
    float shake = 0.0f;
    float shakeAmount = 0.15f;
};

// A directional light shining along its object's forward axis.
class Light : public ComponentOf<Light> {
public:
    static constexpr const char* kTypeName = "Light";

    Rgba color = Rgba::white();
    float intensity = 1.0f;
};

// A full-screen blur applied to the picture of the camera on the same object while enabled.
class BlurEffect : public ComponentOf<BlurEffect> {
public:
    static constexpr const char* kTypeName = "BlurEffect";

    float radius = 4.0f;
};

// A one-off burst of sparks thrown out from its object when the object is made. The sparks are
// drawn, nothing more: they fly out (speed in units a second, slowing to rest by the end of
// their life), fall by `gravity` (units a second squared), and shrink and fade out over
// `lifetime` seconds. Sizes and speeds are in world units, whatever the object's scale.
class ParticleBurst : public ComponentOf<ParticleBurst> {
public:
    static constexpr const char* kTypeName = "ParticleBurst";

    int32_t count = 12;
    float speed = 3.0f;
    float lifetime = 0.8f;
    float size = 0.2f;
    Rgba color = Rgba::white();
    float gravity = 0.0f;
};

}  // namespace orbitra
