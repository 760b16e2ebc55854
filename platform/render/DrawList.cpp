/*
 * Gathers what one camera may see of a world into lists of opaque, transparent and sharp pieces,
 * shadows and particles, plus one light. The constructor walks the live, active objects once; the
 * add overloads cull each piece against view_ and the fog distance, which are set before the walk,
 * and file it in a list. sort then orders the opaque, transparent and sharp lists, while shadows
 * and particles stay in the order they were met.
 */
#include "render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "orbitra/Render.h"
#include "render/ParticleMotion.h"
#include "scene/World.h"

namespace orbitra {

namespace {

// Blob shadows lie just above the road and its centre line.
constexpr float kShadowHeight = 0.015f;
constexpr float kShadowThickness = 0.002f;
constexpr Rgba kShadowColor{0.05f, 0.05f, 0.12f, 1.0f};
struct ShadowLayer {
    float spread;
    float alpha;
};
// A wide faint layer and a smaller, stronger one overlap, so the shadow is darker in the middle
// than at its rim.
constexpr ShadowLayer kShadowLayers[] = {{1.15f, 0.12f}, {0.8f, 0.18f}};

// Absolute values, because a mirrored piece has a negative scale but still takes up room.
float largestAxis(Vec3 v) { return std::fmax(std::fabs(v.x), std::fmax(std::fabs(v.y), std::fabs(v.z))); }

// Fog of the sky's own color makes everything past fogEnd blend into the background, so it can be
// skipped. With any other color a distant piece would still stand out, so nothing is culled by
// distance.
float fogHidingDistance(const RenderSettings& settings, const Camera& camera) {
    const bool fogMatchesSky = settings.fog && settings.fogColor == camera.background;
    return fogMatchesSky ? settings.fogEnd : std::numeric_limits<float>::infinity();
}

}  // namespace

DrawList::DrawList(const World& world, const Camera& camera, float aspect, double time)
    : view_(camera, aspect), fogHidesBeyond_(fogHidingDistance(world.renderSettings(), camera)) {
    for (const GameObject* object : world.objects()) {
        if (!object->alive() || !object->activeInHierarchy()) {
            continue;
        }
        for (const auto& component : object->components()) {
            if (!component->enabled) {
                continue;
            }
            if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
                add(*object, *renderer);
            } else if (const auto* burst = dynamic_cast<const ParticleBurst*>(component.get())) {
                add(*object, *burst, time);
            } else if (const auto* light = dynamic_cast<const Light*>(component.get()); light && !light_) {
                // Only the first enabled light met is used. Intensity leaves alpha alone: 2 on
                // {0.5, 0.4, 0.3, 1} gives {1, 0.8, 0.6, 1}.
                const Rgba c = light->color;
                const float i = light->intensity;
                light_ = SceneLight{object->transform().rotation().rotate(Vec3::forward()),
                                    {c.r * i, c.g * i, c.b * i, c.a}};
            }
        }
    }
    sort();
}

bool DrawList::mayShow(Vec3 centre, float radius) const {
    // Measured to the sphere's nearest point: with fog ending at 50, a centre 52 away with radius
    // 3 is kept.
    return (centre - view_.position()).length() - radius <= fogHidesBeyond_ && view_.mayShow(centre, radius);
}

void DrawList::add(const GameObject& object, const MeshRenderer& renderer) {
    const std::optional<MeshId> mesh = findMesh(renderer.mesh);
    const MaterialRef& material = renderer.material();
    if (!mesh || !material) {
        return;
    }
    // Alpha 0 hides a piece of any other look, but glass is still drawn.
    const bool glass = material->look == MaterialLook::Glass;
    if (material->color.a <= 0.0f && !glass) {
        return;
    }
    const Transform& pose = object.transform();
    const Vec3 position = pose.position();
    const Vec3 scale = pose.lossyScale();
    // The largest axis makes the sphere big enough at any rotation: radius 1 under scale {1, 3, 2}
    // is tested as 3. A piece culled here adds no shadow either.
    if (!mayShow(position, meshBoundingRadius(*mesh) * largestAxis(scale))) {
        return;
    }
    // An odd number of negative axes mirrors the mesh: {-1, 1, 1} does, {-1, -1, 1} is only a half
    // turn.
    const DrawItem item{*mesh,
                        material->look,
                        scale.x * scale.y * scale.z < 0.0f,
                        Mat4::trs(position, pose.rotation(), scale),
                        material->color,
                        view_.depthOf(position)};
    // Comes before the sharp return so that sharp pieces cast shadows too.
    if (renderer.shadow) {
        addShadow(position, pose.rotation(), scale, *mesh);
    }
    if (renderer.sharp) {
        sharp_.push_back(item);
        return;
    }
    (glass || material->color.a < 1.0f ? transparent_ : opaque_).push_back(item);
}

void DrawList::addShadow(Vec3 position, Quat rotation, Vec3 scale, MeshId mesh) {
    // The footprint turns with the piece about the vertical only.
    const Vec3 forward = rotation.rotate(Vec3::forward());
    // Radians to degrees: a piece facing {1, 0, 0} gets a yaw of 90.
    const float yaw = std::atan2(forward.x, forward.z) * 57.29578f;
    const Vec3 half = meshHalfExtents(mesh);
    const float across = 2.0f * half.x * std::fabs(scale.x);
    const float along = 2.0f * half.z * std::fabs(scale.z);
    // The height ignores the piece's own, so the shadow stays on the ground when the piece rises.
    const Vec3 ground{position.x, kShadowHeight, position.z};
    for (const ShadowLayer& layer : kShadowLayers) {
        shadows_.push_back({MeshId::Cylinder,
                            MaterialLook::Unlit,
                            false,
                            Mat4::trs(ground, Quat::fromEuler(0.0f, yaw, 0.0f),
                                      {across * layer.spread, kShadowThickness, along * layer.spread}),
                            {kShadowColor.r, kShadowColor.g, kShadowColor.b, layer.alpha},
                            view_.depthOf(ground)});
    }
}

void DrawList::add(const GameObject& object, const ParticleBurst& burst, double time) {
    const Vec3 emitter = object.transform().position();
    const auto age = static_cast<float>(time - object.createdAt());
    // Particles are worked out afresh from the burst's age, so nothing is carried over between
    // lists.
    for (const Particle& spark : burstParticles(burst, object.id(), age)) {
        const Vec3 position = emitter + spark.offset;
        if (mayShow(position, spark.size)) {
            particles_.push_back({position, spark.size, {burst.color.r, burst.color.g, burst.color.b, spark.alpha}});
        }
    }
}

void DrawList::sort() {
    // Grouping by mesh and then by mirroring puts like pieces side by side; within a group the
    // nearest come first, so they can hide what lies behind.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.mesh != b.mesh) {
            return a.mesh < b.mesh;
        }
        if (a.mirrored != b.mirrored) {
            return b.mirrored;
        }
        return a.depth < b.depth;
    });
    // Farthest first, since blending needs what lies behind already drawn. The stable sort keeps
    // pieces of equal depth in walk order, so they don't swap between frames.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    std::stable_sort(sharp_.begin(), sharp_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
}

}  // namespace orbitra
