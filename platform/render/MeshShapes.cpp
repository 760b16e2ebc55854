/*
 * Describes and builds the fixed set of meshes. Two tables, one of names and bounds and one of
 * builder functions, are both indexed by MeshId and so must follow the order of that enum. A name
 * is first turned into an id by a search of the first table; the id's builder then fills a fresh
 * MeshBuilder, whose data is handed to the caller. Nothing is kept between calls, so each build
 * does the whole work again.
 */
#include "render/MeshShapes.h"

#include <array>
#include <vector>

#include "math/Scalar.h"
#include "orbitra/EngineError.h"
#include "render/MeshBuilder.h"

namespace orbitra {

namespace {

// What can be told of a shape without building it. The figures are written by hand, so they have
// to change along with the shape's builder.
struct ShapeInfo {
    std::string_view name;
    Vec3 halfExtents;
    // The farthest vertex sets it: for the cube sqrt(3 x 0.25) = 0.8660254, for the cylinder's rim
    // sqrt(0.25 + 0.25) = 0.7071068.
    float boundingRadius;
};

// In MeshId order.
constexpr std::array<ShapeInfo, kMeshCount> kShapes = {{
    {"cube", {0.5f, 0.5f, 0.5f}, 0.8660254f},
    {"sphere", {0.5f, 0.5f, 0.5f}, 0.5f},
    {"cylinder", {0.5f, 0.5f, 0.5f}, 0.7071068f},
    {"cone", {0.5f, 0.5f, 0.5f}, 0.7071068f},
    {"capsule", {0.5f, 1.0f, 0.5f}, 1.0f},
    {"torus", {0.5f, 0.05f, 0.5f}, 0.5f},
    {"diamond", {0.5f, 0.5f, 0.5f}, 0.5f},
    {"plane", {5.0f, 0.0f, 5.0f}, 7.0710678f},
}};

constexpr int kRoundSegments = 24;
// Steps along a profile, whatever its length: 15 degrees each on the sphere, 7.5 on a capsule end
// and 30 round the torus tube.
constexpr int kArcSteps = 12;
// Ring and tube radius add up to 0.5, the half extent given in the table.
constexpr float kTorusRingRadius = 0.45f;
constexpr float kTorusTubeRadius = 0.05f;

const ShapeInfo& info(MeshId mesh) { return kShapes.at(static_cast<std::size_t>(mesh)); }

void cube(MeshBuilder& b) {
    // Each face: its normal n and two edges u, v with cross(u, v) = n.
    const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                              {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                              {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    for (const auto& [n, u, v] : faces) {
        const Vec3 c = n * 0.5f;
        // The corners go round as (-u, -v), (+u, -v), (+u, +v), (-u, +v), so the first edge is u,
        // the diagonal is u + v, and their cross product is n.
        b.quad(c - (u + v) * 0.5f, c + (u - v) * 0.5f, c + (u + v) * 0.5f, c - (u - v) * 0.5f);
    }
}

// The first edge runs along +z and the diagonal along +x and +z, and their cross product points to
// +y.
void plane(MeshBuilder& b) { b.quad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}); }

void diamond(MeshBuilder& b) {
    // Each choice of three signs picks one octant, and with it one of the eight facets.
    for (const float sx : {-0.5f, 0.5f}) {
        for (const float sy : {-0.5f, 0.5f}) {
            for (const float sz : {-0.5f, 0.5f}) {
                const Vec3 x{sx, 0, 0};
                const Vec3 y{0, sy, 0};
                const Vec3 z{0, 0, sz};
                // Mirroring an odd number of axes turns the winding round.
                if (sx * sy * sz > 0.0f) {
                    b.triangle(x, y, z);
                } else {
                    b.triangle(x, z, y);
                }
            }
        }
    }
}

// A half-circle arc of the given radius about (0, centreY), from angle `from` to `to` measured
// from the top (0 is the top, pi the bottom).
void appendArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to) {
    // Both ends are included, so 12 steps give 13 points.
    for (int i = 0; i <= kArcSteps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(kArcSteps);
        profile.push_back({radius * std::sin(a), centreY + radius * std::cos(a), std::sin(a), std::cos(a)});
    }
}

void sphere(MeshBuilder& b) {
    std::vector<ProfilePoint> profile;
    appendArc(profile, 0.5f, 0.0f, 0.0f, kPi);
    b.revolve(profile, kRoundSegments);
}

// The upper arc ends at y = 0.5 and the lower one starts at y = -0.5, both with radius 0.5. As
// they are one profile, revolve joins these two rings and so makes the straight side.
void capsule(MeshBuilder& b) {
    std::vector<ProfilePoint> profile;
    appendArc(profile, 0.5f, 0.5f, 0.0f, kPi / 2.0f);
    appendArc(profile, 0.5f, -0.5f, kPi / 2.0f, kPi);
    b.revolve(profile, kRoundSegments);
}

void flatDisc(MeshBuilder& b, float y, float normalY) {
    const ProfilePoint centre{0.0f, y, 0.0f, normalY};
    const ProfilePoint rim{0.5f, y, 0.0f, normalY};
    // The outside is up for the top disc when walking outwards, down for the bottom when walking in.
    const std::array<ProfilePoint, 2> profile = normalY > 0.0f ? std::array{centre, rim} : std::array{rim, centre};
    b.revolve(profile, kRoundSegments);
}

void cylinder(MeshBuilder& b) {
    flatDisc(b, 0.5f, 1.0f);
    // The side has rims of its own at the same places as the discs' rims, because the normals
    // differ there and the edge must stay sharp.
    const std::array<ProfilePoint, 2> side = {{{0.5f, 0.5f, 1.0f, 0.0f}, {0.5f, -0.5f, 1.0f, 0.0f}}};
    b.revolve(side, kRoundSegments);
    flatDisc(b, -0.5f, -1.0f);
}

void cone(MeshBuilder& b) {
    // The side leans in by 0.5 over a height of 1, so its normal is (1, 0.5) normalised.
    const float n = 1.0f / std::sqrt(1.25f);
    // At the apex, revolve puts one vertex per column in the same place, each with the normal of
    // its own direction.
    const std::array<ProfilePoint, 2> side = {{{0.0f, 0.5f, n, 0.5f * n}, {0.5f, -0.5f, n, 0.5f * n}}};
    b.revolve(side, kRoundSegments);
    flatDisc(b, -0.5f, -1.0f);
}

void torus(MeshBuilder& b) {
    // Round the tube with the angle falling, which keeps the outside of the tube on the outside.
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= kArcSteps; ++i) {
        // The modulo brings the last point back to angle 0, which closes the tube exactly. The
        // walk goes from the outer edge under the tube to the inner edge at radius 0.4, then back
        // over the top.
        const float a = -2.0f * kPi * static_cast<float>(i % kArcSteps) / static_cast<float>(kArcSteps);
        profile.push_back({kTorusRingRadius + kTorusTubeRadius * std::cos(a), kTorusTubeRadius * std::sin(a),
                           std::cos(a), std::sin(a)});
    }
    b.revolve(profile, kRoundSegments);
}

}  // namespace

std::string_view meshName(MeshId mesh) { return info(mesh).name; }

std::optional<MeshId> findMesh(std::string_view name) {
    for (std::size_t i = 0; i < kShapes.size(); ++i) {
        if (kShapes[i].name == name) {
            return static_cast<MeshId>(i);
        }
    }
    return std::nullopt;
}

std::string meshNameList() {
    std::string list;
    for (const ShapeInfo& shape : kShapes) {
        list += list.empty() ? std::string(shape.name) : std::string(", ") + std::string(shape.name);
    }
    return list;
}

Vec3 meshHalfExtents(MeshId mesh) { return info(mesh).halfExtents; }

float meshBoundingRadius(MeshId mesh) { return info(mesh).boundingRadius; }

MeshData buildMesh(MeshId mesh) {
    using Shape = void (*)(MeshBuilder&);
    // In MeshId order, like kShapes: a new mesh needs an entry at the same place in both.
    constexpr std::array<Shape, kMeshCount> kBuilders = {cube, sphere, cylinder, cone, capsule, torus, diamond, plane};
    MeshBuilder builder;
    kBuilders.at(static_cast<std::size_t>(mesh))(builder);
    return builder.take();
}

MeshId meshNamed(std::string_view name) {
    const std::optional<MeshId> mesh = findMesh(name);
    if (!mesh) {
        throw EngineError(std::string("unknown mesh '") + std::string(name) + "'; a mesh is one of " + meshNameList());
    }
    return *mesh;
}

MeshData buildMesh(std::string_view name) { return buildMesh(meshNamed(name)); }

}  // namespace orbitra
