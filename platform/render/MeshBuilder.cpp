/*
 * Gathers vertices and 16-bit triangle indices into one mesh, which take() moves out. The flat
 * shapes give each facet vertices of its own with one shared normal, so edges look sharp, while
 * revolve lays a grid whose neighbouring quads share vertices, so shading runs smoothly across
 * them. Every call appends after what is already there, so several calls can build up one shape.
 */
#include "render/MeshBuilder.h"

#include <limits>

#include "math/Scalar.h"
#include "orbitra/EngineError.h"

namespace orbitra {

namespace {

Vec3 normalized(Vec3 v) { return v / v.length(); }

}  // namespace

uint16_t MeshBuilder::vertex(Vec3 position, Vec3 normal) {
    // Checked before adding: the 65536th vertex still gets index 65535, and the next one throws
    // instead of wrapping round to 0.
    if (mesh_.vertices.size() > std::numeric_limits<uint16_t>::max()) {
        throw EngineError("a mesh made in code has more vertices than 16-bit indices reach");
    }
    mesh_.vertices.push_back({position, normalized(normal)});
    return static_cast<uint16_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = cross(b - a, c - a);
    mesh_.indices.insert(mesh_.indices.end(), {vertex(a, normal), vertex(b, normal), vertex(c, normal)});
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 normal = cross(b - a, c - a);
    const uint16_t ia = vertex(a, normal);
    const uint16_t ib = vertex(b, normal);
    const uint16_t ic = vertex(c, normal);
    const uint16_t id = vertex(d, normal);
    // Both triangles share the diagonal from a to c and run the same way round, so one normal
    // serves the whole quad.
    mesh_.indices.insert(mesh_.indices.end(), {ia, ib, ic, ia, ic, id});
}

void MeshBuilder::revolve(std::span<const ProfilePoint> profile, int segments) {
    // 24 segments make 25 columns, because the seam has a vertex at both ends of the sweep.
    const auto columns = static_cast<uint16_t>(segments + 1);
    // Row offsets count from here, so the indices stay right when the mesh already holds other
    // parts.
    const auto first = static_cast<uint16_t>(mesh_.vertices.size());
    for (const ProfilePoint& p : profile) {
        for (int i = 0; i <= segments; ++i) {
            // The seam column repeats angle 0 exactly, so the surface closes without a crack.
            const float angle = 2.0f * kPi * static_cast<float>(i % segments) / static_cast<float>(segments);
            const Vec3 out{std::sin(angle), 0.0f, std::cos(angle)};
            vertex(out * p.radius + Vec3{0.0f, p.y, 0.0f}, out * p.normalRadial + Vec3{0.0f, p.normalY, 0.0f});
        }
    }
    for (std::size_t row = 0; row + 1 < profile.size(); ++row) {
        const auto top = static_cast<uint16_t>(first + row * columns);
        const auto bottom = static_cast<uint16_t>(top + columns);
        for (int i = 0; i < segments; ++i) {
            // A quad between two rings; the triangle that would collapse onto the axis is left out.
            if (profile[row].radius > 0.0f) {
                mesh_.indices.insert(mesh_.indices.end(),
                                     {static_cast<uint16_t>(top + i), static_cast<uint16_t>(bottom + i),
                                      static_cast<uint16_t>(top + i + 1)});
            }
            if (profile[row + 1].radius > 0.0f) {
                mesh_.indices.insert(mesh_.indices.end(),
                                     {static_cast<uint16_t>(top + i + 1), static_cast<uint16_t>(bottom + i),
                                      static_cast<uint16_t>(bottom + i + 1)});
            }
        }
    }
}

}  // namespace orbitra
