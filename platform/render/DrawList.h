#pragma once

#include <optional>
#include <vector>

#include "math/Mat4.h"
#include "math/Rgba.h"
#include "orbitra/Render.h"
#include "render/CameraView.h"
#include "render/MeshShapes.h"

namespace orbitra {

class Camera;
class GameObject;
class MeshRenderer;
class ParticleBurst;
class World;

// One mesh to draw: its world matrix, colour and look, and how far ahead of the camera it is.
struct DrawItem {
    MeshId mesh;
    MaterialLook look;
    // A negative scale turns the mesh inside out, so its winding is read the other way round.
    bool mirrored;
    Mat4 model;
    Rgba color;
    float depth;
};

// One spark of a particle burst, at its world position.
struct ParticleSprite {
    Vec3 position;
    float size;
    Rgba color;
};

// The first active light: the direction it shines in and its colour times its intensity.
struct SceneLight {
    Vec3 direction;
    Rgba color;
};

// What one camera sees of the world at a moment, worked out on the CPU: the renderers enabled
// on active objects that may be in view (a mesh name set in code that names no mesh draws
// nothing), opaque ones grouped by mesh (near to far within a mesh,
// so the depth test spares later pixels) and transparent ones (alpha below 1, or glass) far to
// near; the sparks of the particle bursts; and the light. Reads the world and changes nothing.
class DrawList {
public:
    DrawList(const World& world, const Camera& camera, float aspect, double time);

    const CameraView& view() const { return view_; }
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }
    // The blob shadows on the ground, all of one mesh and colour: drawn as one run before the
    // see-through things, which may stand over them.
    const std::vector<DrawItem>& shadows() const { return shadows_; }
    // The sharp renderers', opaque or not, drawn after the camera's blur.
    const std::vector<DrawItem>& sharp() const { return sharp_; }
    const std::vector<ParticleSprite>& particles() const { return particles_; }
    const std::optional<SceneLight>& light() const { return light_; }

private:
    void add(const GameObject& object, const MeshRenderer& renderer);
    // The blob under a shadow-casting mesh: two flat discs, the wider fainter, for a soft edge.
    void addShadow(Vec3 position, Quat rotation, Vec3 scale, MeshId mesh);
    void add(const GameObject& object, const ParticleBurst& burst, double time);
    // Whether a sphere may show: inside the frustum and not wholly lost in the fog.
    bool mayShow(Vec3 centre, float radius) const;
    void sort();

    CameraView view_;
    // Beyond this distance the fog hides everything, when the fog has the background's colour.
    float fogHidesBeyond_;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    std::vector<DrawItem> shadows_;
    std::vector<DrawItem> sharp_;
    std::vector<ParticleSprite> particles_;
    std::optional<SceneLight> light_;
};

}  // namespace orbitra
