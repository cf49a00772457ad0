// PrimitivesTest.cpp: every primitive is a well-formed, outward-facing mesh of the size it was asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/PrimitiveLibrary.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"

namespace sinkhole::render {
namespace {

// Checks generated meshes against geometry worked out by hand. Each row pairs a builder with the
// volume and half extents it must produce, and one loop then tests winding, volume, box and
// bounding sphere for all rows. Open shapes have no inside, so their volume fields stay zero and
// are not compared. The later tests cover radius clamping and the library that shares one unit
// mesh per kind through a RenderWorld.
struct ShapeCase {
    const char* name;
    std::function<MeshData()> build;
    bool closed;  // a solid: its signed volume must match
    float volume;  // expected enclosed volume (closed shapes)
    float volumeTolerance;  // relative
    glm::vec3 extent;  // expected half size of the bounding box
};

float Pi() {
    return glm::pi<float>();
}

// Volumes are those of the ideal curved solids, which flat facets only approximate, so curved rows
// allow 1 to 3 percent where the box allows 0.01. The capsule's height includes its caps: 3 - 2 *
// 0.5 leaves a cylinder of length 2, and the half extent is 1.5.
std::vector<ShapeCase> Cases() {
    return {
        {"box",
         [] {
             return primitives::Box({2, 1, 3});
         },
         true,
         6.0f,
         1e-4f,
         {1, 0.5f, 1.5f}},
        {"rounded box",
         [] {
             // With radius 0.4 the straight part of an edge is 2 - 0.8 = 1.2 long. Each edge loses
             // a square strip less a quarter circle; the eight corner cubes are removed and
             // together get one whole sphere back. That gives about 8 - 0.494 - 0.512 + 0.268 =
             // 7.26.
             return primitives::RoundedBox({2, 2, 2}, 0.4f);
         },
         true,
         // cube minus the edges and corners that rounding removes
         8.0f - (12 * 1.2f * 0.16f * (1 - Pi() / 4)) - (8 * 0.064f) + (4.0f / 3.0f * Pi() * 0.064f),
         0.03f,
         {1, 1, 1}},
        {"cylinder",
         [] { return primitives::Cylinder(0.5f, 2.0f, 48); },
         true,
         Pi() * 0.25f * 2.0f,
         0.01f,
         {0.5f, 1, 0.5f}},
        {"cone",
         [] { return primitives::Cone(1.0f, 3.0f, 48); },
         true,
         Pi() / 3.0f * 3.0f,
         0.01f,
         {1, 1.5f, 1}},
        {"sphere",
         [] { return primitives::Sphere(1.0f, 48, 24); },
         true,
         4.0f / 3.0f * Pi(),
         0.02f,
         {1, 1, 1}},
        {"capsule",
         [] { return primitives::Capsule(0.5f, 3.0f, 48, 12); },
         true,
         Pi() * 0.25f * 2.0f + 4.0f / 3.0f * Pi() * 0.125f,
         0.02f,
         {0.5f, 1.5f, 0.5f}},
        {"torus",
         [] { return primitives::Torus(2.0f, 0.5f, 64, 24); },
         true,
         2 * Pi() * Pi() * 2.0f * 0.25f,
         0.02f,
         {2.5f, 0.5f, 2.5f}},
        {"plane", [] { return primitives::Plane(4.0f, 2.0f, 3); }, false, 0, 0, {2, 0, 1}},
        {"ring", [] { return primitives::Ring(1.0f, 2.0f, 32); }, false, 0, 0, {2, 0, 2}},
    };
}

TEST(Primitives, EveryShapeIsWellFormedAndFacesOutwards) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const MeshData mesh = c.build();
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (const Vertex& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);

        // Summed in double because many small terms of either sign are added up.
        double volume = 0.0;
        int disagreeing = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const Vertex& a = mesh.vertices[mesh.indices[i]];
            const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
            const Vertex& d = mesh.vertices[mesh.indices[i + 2]];
            // The length is twice the triangle's area, so a value near zero exposes collapsed
            // corners; the direction follows the winding and is compared with the vertex normals
            // below.
            const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << i / 3;
            // Counter-clockwise winding seen from the side the normals point to.
            if (glm::dot(face, a.normal + b.normal + d.normal) <= 0.0f) ++disagreeing;
            // Signed volume of the tetrahedron between the origin and this triangle. Over a closed
            // surface the parts outside the solid cancel, and the sum is positive only if the
            // winding faces outwards. For the 2 x 1 x 3 box each of the three pairs of faces adds
            // 2, giving 6.
            volume += glm::dot(a.position, glm::cross(b.position, d.position)) / 6.0;
        }
        EXPECT_EQ(disagreeing, 0);
        if (c.closed) {
            EXPECT_NEAR(volume, c.volume, c.volume * c.volumeTolerance);
        }

        // Starts inside out, so the first vertex replaces both corners.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const Vertex& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        for (int k = 0; k < 3; ++k) {
            // Testing both ends also pins the centre to the origin. For the plane and the ring the
            // y extent is 0, so they must lie flat at y = 0.
            EXPECT_NEAR(hi[k], c.extent[k], 1e-3f);
            EXPECT_NEAR(lo[k], -c.extent[k], 1e-3f);
        }
        const BoundingSphere bounds = ComputeBounds(mesh);
        for (const Vertex& v : mesh.vertices)
            EXPECT_LE(glm::length(v.position - bounds.centre), bounds.radius + 1e-4f);
    }
}

TEST(Primitives, RoundedBoxClampsItsRadiusAndFallsBackToABox) {
    // A radius larger than half the smallest side is clamped: the shape still spans exactly its size.
    const MeshData big = primitives::RoundedBox({1, 4, 4}, 5.0f);
    const BoundingSphere b = ComputeBounds(big);
    EXPECT_NEAR(b.centre.x, 0.0f, 1e-4f);
    float hiX = 0;
    for (const Vertex& v : big.vertices) hiX = std::max(hiX, v.position.x);
    // Half of the side of length 1: the requested radius of 5 must not push the surface beyond it.
    EXPECT_NEAR(hiX, 0.5f, 1e-4f);
    EXPECT_EQ(primitives::RoundedBox({1, 1, 1}, 0.0f).vertices.size(),
              primitives::Box({1, 1, 1}).vertices.size());
}

TEST(PrimitiveLibrary, UnitShapesByNameAreSharedAndFitTheUnitBox) {
    RenderWorld world;
    PrimitiveLibrary library(world);
    // Relies on the enum values running from 0 to kPrimitiveKinds - 1 without gaps.
    for (int i = 0; i < kPrimitiveKinds; ++i) {
        const auto kind = static_cast<PrimitiveKind>(i);
        SCOPED_TRACE(std::string(PrimitiveName(kind)));
        EXPECT_EQ(ParsePrimitiveKind(PrimitiveName(kind)), kind);
        const MeshId id = library.Get(kind);
        EXPECT_EQ(library.Get(kind), id);  // one mesh per kind
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const Vertex& v : world.Mesh(id)->data.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        const bool flat = kind == PrimitiveKind::Plane || kind == PrimitiveKind::Ring;
        // Every kind is 1 wide, but heights differ: flat kinds have none, the torus is 0.3 thick
        // and the capsule is 2 tall.
        const float top = flat                             ? 0.0f
                          : kind == PrimitiveKind::Torus   ? 0.15f
                          : kind == PrimitiveKind::Capsule ? 1.0f
                                                           : 0.5f;
        EXPECT_NEAR(hi.x, 0.5f, 1e-3f);
        EXPECT_NEAR(lo.z, -0.5f, 1e-3f);
        EXPECT_NEAR(hi.y, top, 1e-3f);
        EXPECT_NEAR(lo.y, -top, 1e-3f);
    }
    // Get ran twice per kind, so an equal count shows that the second call added no mesh.
    EXPECT_EQ(world.MeshCount(), kPrimitiveKinds);
    EXPECT_FALSE(ParsePrimitiveKind("pyramid").has_value());
}

}  // namespace
}  // namespace sinkhole::render
