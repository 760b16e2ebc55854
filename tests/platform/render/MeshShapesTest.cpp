/*
 * Checks the geometry of the built-in meshes by measuring it, with the same tests run for every
 * shape in one table. The fixture builds the mesh named by the current case, and the tests look at
 * its indices, edges, normals, volume and bounds in turn. Together they catch holes, flipped faces
 * and wrong sizes without comparing vertex lists, so the tessellation may change as long as the
 * shape stays within its tolerance. A last test ties mesh names to their ids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "orbitra/EngineError.h"
#include "render/MeshShapes.h"

namespace orbitra::test {
namespace {

// A mesh name and what its shape must measure: its volume when closed (tessellation makes round
// shapes a little smaller), or its area when it is an open sheet.
struct ShapeCase {
    const char* name;
    bool closed;
    float volumeOrArea;
    float tolerance;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ShapeCase. Failures then show the mesh name instead of raw bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << shape.name; }

// The exact values follow from a radius of 0.5 and a height of 1: the cone is pi * 0.25 / 3 = pi /
// 12, and the capsule is such a cylinder plus a whole sphere. The torus is 2 * pi^2 * R * r^2 with
// R = 0.45 and r = 0.05. The plane is a 10 by 10 sheet.
const ShapeCase kShapeCases[] = {
    {"cube", true, 1.0f, 1e-5f},
    {"sphere", true, kPi / 6.0f, 0.03f},
    {"cylinder", true, kPi / 4.0f, 0.02f},
    {"cone", true, kPi / 12.0f, 0.01f},
    {"capsule", true, kPi / 4.0f + kPi / 6.0f, 0.05f},
    {"torus", true, 2.0f * kPi* kPi * 0.45f * 0.05f * 0.05f, 0.002f},
    {"diamond", true, 1.0f / 6.0f, 1e-5f},
    {"plane", false, 100.0f, 1e-3f},
};

class MeshShapesTest : public ::testing::TestWithParam<ShapeCase> {
protected:
    MeshShapesTest() : mesh(buildMesh(GetParam().name)) {}

    Vec3 corner(std::size_t triangle, std::size_t k) const {
        return mesh.vertices[mesh.indices[triangle * 3 + k]].position;
    }
    std::size_t triangles() const { return mesh.indices.size() / 3; }

    MeshData mesh;
};

TEST_P(MeshShapesTest, IndicesFormTrianglesOfExistingVertices) {
    ASSERT_FALSE(mesh.indices.empty());
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    for (const uint16_t index : mesh.indices) {
        ASSERT_LT(index, mesh.vertices.size());
    }
    for (std::size_t t = 0; t < triangles(); ++t) {
        // The cross product's length is twice the triangle's area, so it drops to zero when
        // corners coincide or lie on one line.
        EXPECT_GT(cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0)).length(), 1e-6f)
            << "triangle " << t << " is degenerate";
    }
}

TEST_P(MeshShapesTest, ClosedShapesHaveEveryEdgeSharedByTwoFacesTurnedOppositeWays) {
    // Vertices are split where normals differ, so edges are matched by position.
    const auto key = [](Vec3 p) {
        // Rounding to a grid of 1e-4 lets corners match although their coordinates were computed
        // along different paths and differ in the last bits.
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    };
    std::map<std::pair<decltype(key(Vec3{})), decltype(key(Vec3{}))>, int> directed;
    for (std::size_t t = 0; t < triangles(); ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            // Edges are counted with their direction. Two neighbouring faces wound the same way
            // run along their shared edge in opposite directions, so a count of 2 means that one
            // of them is flipped.
            ++directed[{key(corner(t, k)), key(corner(t, (k + 1) % 3))}];
        }
    }
    int open = 0;
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << "an edge is used twice the same way";
        if (directed.find({edge.second, edge.first}) == directed.end()) {
            ++open;
        }
    }
    if (GetParam().closed) {
        EXPECT_EQ(open, 0);
    } else {
        EXPECT_GT(open, 0);
    }
}

TEST_P(MeshShapesTest, NormalsAreUnitAndOnTheSideTheTrianglesFace) {
    for (const MeshVertex& v : mesh.vertices) {
        EXPECT_NEAR(v.normal.length(), 1.0f, 1e-5f);
    }
    for (std::size_t t = 0; t < triangles(); ++t) {
        const Vec3 face = cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0));
        for (std::size_t k = 0; k < 3; ++k) {
            // Smooth shapes share averaged normals that lean away from the flat face, so only the
            // side is checked, not equality.
            EXPECT_GT(dot(face, mesh.vertices[mesh.indices[t * 3 + k]].normal), 0.0f) << "triangle " << t;
        }
    }
}

TEST_P(MeshShapesTest, FacesPointOutwardsEnclosingTheDocumentedSize) {
    // For a closed shape the signed volumes add up to the enclosed volume, wherever the origin
    // lies. A face turned inwards subtracts its part, so wrong winding shows up as a measure that
    // is too small or negative.
    float measure = 0.0f;
    for (std::size_t t = 0; t < triangles(); ++t) {
        const Vec3 a = corner(t, 0);
        const Vec3 b = corner(t, 1);
        const Vec3 c = corner(t, 2);
        // Signed volume of the tetrahedron to the origin: positive when the face looks away from it.
        measure += GetParam().closed ? dot(a, cross(b, c)) / 6.0f : cross(b - a, c - a).length() / 2.0f;
    }
    EXPECT_NEAR(measure, GetParam().volumeOrArea, GetParam().tolerance);
    if (!GetParam().closed) {
        EXPECT_GT(mesh.vertices.front().normal.y, 0.99f) << "the plane faces up";
    }
}

TEST_P(MeshShapesTest, VerticesFillTheDocumentedBoundsAndBoundingSphere) {
    const MeshId id = *findMesh(GetParam().name);
    Vec3 low = mesh.vertices.front().position;
    Vec3 high = low;
    float farthest = 0.0f;
    for (const MeshVertex& v : mesh.vertices) {
        low = min(low, v.position);
        high = max(high, v.position);
        farthest = std::fmax(farthest, v.position.length());
    }
    const Vec3 half = meshHalfExtents(id);
    for (const auto& [lo, hi, h] :
         {std::tuple{low.x, high.x, half.x}, std::tuple{low.y, high.y, half.y}, std::tuple{low.z, high.z, half.z}}) {
        // Low must be minus high, so this also checks that the shape is centred on the origin.
        EXPECT_NEAR(lo, -h, 1e-5f);
        EXPECT_NEAR(hi, h, 1e-5f);
    }
    EXPECT_LE(farthest, meshBoundingRadius(id) + 1e-5f);
    // A sphere that is too small would cull visible meshes and one that is too large would draw
    // hidden ones. The 3 percent leaves room for tessellation.
    EXPECT_GT(farthest, meshBoundingRadius(id) * 0.97f) << "the culling sphere is needlessly large";
}

INSTANTIATE_TEST_SUITE_P(AllMeshes, MeshShapesTest, ::testing::ValuesIn(kShapeCases));

TEST(MeshNamesTest, EveryMeshHasOneNameAndUnknownNamesAreRefused) {
    // Adding a mesh without a row in the table fails here, so no shape can skip the geometry
    // tests.
    EXPECT_EQ(std::size(kShapeCases), kMeshCount);
    for (std::size_t i = 0; i < kMeshCount; ++i) {
        const auto id = static_cast<MeshId>(i);
        EXPECT_EQ(findMesh(meshName(id)), id);
    }
    EXPECT_EQ(meshNamed("torus"), MeshId::Torus);
    // Names are case-sensitive: "cube" exists, "Cube" does not.
    EXPECT_THROW(meshNamed("Cube"), EngineError);
    EXPECT_THROW(meshNamed(""), EngineError);
    EXPECT_THROW(buildMesh("teapot"), EngineError);
}

}  // namespace
}  // namespace orbitra::test
