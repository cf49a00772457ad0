// ProceduralMeshTest.cpp: the view-cone fan and the random point on a mesh's downward faces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

#include "level/map/FovMeshCreator.h"
#include "level/map/RandomPointOnMeshSurface.h"
#include "platform/log/Log.h"
#include "platform/render/RenderWorld.h"
#include "platform/runtime/World.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/RenderSync.h"

namespace sinkhole {
namespace {

// Covers two mesh helpers: a flat fan built from an angle, a segment count and a radius, and a
// picker that draws random points on downward faces. The fan is measured from its vertices, with
// AngleOf turning a point into degrees around the y axis, from x towards z. The picker is given
// small meshes of known facing, from HalfDown, and its rejection counter carries over between
// calls, so the order of calls matters there.
float AngleOf(glm::vec3 p) {
    return glm::degrees(std::atan2(p.z, p.x));
}

TEST(FovMesh, FanOfTenTrianglesFrom45To135DegreesAtTheRadius) {
    World world;
    auto& fan = world.CreateObject("cone").AddComponent<FovMeshCreator>();
    // The angle counts to either side of the z axis at 90 degrees: 45 opens the fan from 45 to
    // 135, and ten segments take 9 degrees each.
    fan.angle = 45.0f;
    fan.segments = 10.0f;
    fan.radius = 2.0f;
    const render::MeshData& mesh = fan.BuildMesh();
    ASSERT_EQ(fan.TriangleCount(), 10);
    // Both start beyond what atan2 can return, so the first corner replaces them.
    float lowest = 360.0f;
    float highest = -360.0f;
    for (int k = 0; k < 10; ++k) {
        const auto i = static_cast<std::size_t>(3 * k);
        EXPECT_EQ(mesh.indices[i], 0u) << "every triangle shares the tip";
        for (std::size_t corner = 1; corner < 3; ++corner) {
            const glm::vec3 p = mesh.vertices[mesh.indices[i + corner]].position;
            EXPECT_NEAR(glm::length(p), 2.0f, 1e-5f);
            EXPECT_EQ(p.y, 0.0f);
            lowest = std::min(lowest, AngleOf(p));
            highest = std::max(highest, AngleOf(p));
        }
        // Faces up, like the ground it lies on.
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // The order of the corners sets the facing: the second corner has to lie at the larger
        // angle for the cross product to point up.
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
    EXPECT_NEAR(lowest, 45.0f, 1e-3f);
    EXPECT_NEAR(highest, 135.0f, 1e-3f);
}

TEST(FovMesh, OddSegmentCountsBuildWholeTrianglesOverTheWholeOpeningOrNothing) {
    struct Case {
        float segments;
        int triangles;
    };
    // Fractions are cut off, so 2.5 builds two triangles and 0.5 none. Zero, negative and
    // not-a-number counts build nothing as well.
    const Case cases[] = {{2.5f, 2}, {1.0f, 1},  {0.5f, 0},
                          {0.0f, 0}, {-3.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    World world;
    auto& fan = world.CreateObject("cone").AddComponent<FovMeshCreator>();
    fan.angle = 30.0f;
    fan.radius = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segments);
        log::Capture capture;
        fan.segments = c.segments;
        const render::MeshData& mesh = fan.BuildMesh();
        EXPECT_EQ(fan.TriangleCount(), c.triangles);
        if (c.triangles == 0) {
            EXPECT_EQ(capture.Count("nothing to build"), 1);
            continue;
        }
        // The second-to-last index is the last triangle's corner at the larger angle. With 30
        // degrees to either side of 90 it must lie at 120, whether the opening is split in two or
        // left whole.
        EXPECT_NEAR(AngleOf(mesh.vertices[mesh.indices[mesh.indices.size() - 2]].position), 120.0f, 1e-3f)
            << "the last triangle closes the opening";
    }
}

TEST(FovMesh, StartsDrawnThroughTheRenderWorld) {
    World world;
    render::RenderWorld scene;
    scene::RenderSync sync(world, scene);
    GameObject& object = world.CreateObject("cone");
    object.AddComponent<FovMeshCreator>();
    // The mesh is never built by hand here; one update has to start the component and get it
    // drawn.
    world.Update(0.016, 0.016);
    const auto* renderer = object.GetComponent<scene::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(scene.Contains(renderer->Instance()));
    // Thirty indices are ten triangles, which an untouched component builds from its defaults.
    EXPECT_EQ(scene.Mesh(renderer->Mesh())->data.indices.size(), 30u);
}

// Two triangles over the unit square at y = 0: the first faces down, the second up.
render::MeshData HalfDown() {
    render::MeshData mesh;
    mesh.vertices = {{{0, 0, 0}, {}}, {{1, 0, 0}, {}}, {{0, 0, 1}, {}}, {{1, 0, 1}, {}}};
    // (A - B) x (C - B) with A = 1, B = 0, C = 2 is (1,0,0) x (0,0,1) = (0,-1,0): down.
    mesh.indices = {1, 0, 2, 1, 3, 2};
    return mesh;
}

TEST(RandomPointOnMesh, PointsLieOnDownwardFacesInWorldSpace) {
    World world;
    GameObject& object = world.CreateObject("surface");
    object.GetTransform().SetPosition({10, 2, 0});
    auto& picker = object.AddComponent<RandomPointOnMeshSurface>();
    picker.SetMesh(HalfDown());
    for (int i = 0; i < 50; ++i) {
        const auto point = picker.RandomPoint();
        ASSERT_TRUE(point.has_value());
        // Taking the object's position away returns to mesh space. The offset also shows up a
        // picker that forgets to apply the transform.
        const glm::vec3 local = *point - glm::vec3(10, 2, 0);
        EXPECT_NEAR(local.y, 0.0f, 1e-5f);
        EXPECT_GE(local.x, -1e-5f);
        EXPECT_GE(local.z, -1e-5f);
        // The downward triangle has corners (0,0), (1,0) and (0,1) in x and z, so x + z = 1 is its
        // long edge.
        EXPECT_LE(local.x + local.z, 1.0f + 1e-5f) << "inside the downward triangle";
        EXPECT_EQ(picker.randomPoint, *point);
    }
    // Turned over, the other triangle is the one facing down.
    object.GetTransform().SetEulerAngles({180, 0, 0});
    for (int i = 0; i < 20; ++i) {
        const auto point = picker.RandomPoint();
        ASSERT_TRUE(point.has_value());
        // The object is now rotated too, so the offset is removed first and the rotation undone
        // after it.
        const glm::vec3 local =
            glm::inverse(object.GetTransform().Rotation()) * (*point - glm::vec3(10, 2, 0));
        // The other triangle lies beyond the shared edge, where x + z is at least 1.
        EXPECT_GE(local.x + local.z, 1.0f - 1e-4f);
    }
}

TEST(RandomPointOnMesh, RejectionsAddUpOverItsLifeAndAFailedCallGivesNothing) {
    World world;
    auto& picker = world.CreateObject("surface").AddComponent<RandomPointOnMeshSurface>();
    render::MeshData up = HalfDown();
    // The same triangle wound the other way: (0,0,1) x (1,0,0) = (0,1,0), which faces up, so no
    // draw can succeed.
    up.indices = {2, 0, 1};
    picker.SetMesh(up);
    picker.randomPoint = {7, 7, 7};
    log::Capture capture;
    EXPECT_FALSE(picker.RandomPoint().has_value());
    // The call gives up on the rejection that takes the counter past the limit, hence the one
    // extra.
    EXPECT_EQ(picker.counter, RandomPointOnMeshSurface::kRejectionLimit + 1);
    EXPECT_EQ(capture.Count("no"), 1);
    EXPECT_EQ(picker.randomPoint, glm::vec3(7, 7, 7)) << "a failure leaves no point that looks like a result";
    // From then on each rejection ends the call at once.
    EXPECT_FALSE(picker.RandomPoint().has_value());
    // The counter is not reset between calls, so this call adds a single rejection and ends.
    EXPECT_EQ(picker.counter, RandomPointOnMeshSurface::kRejectionLimit + 2);
    // A mesh with a downward face still gives points when the draw lands on it.
    picker.SetMesh(HalfDown());
    int found = 0;
    for (int i = 0; i < 40; ++i) found += picker.RandomPoint().has_value() ? 1 : 0;
    EXPECT_GT(found, 0);
    // Each call now amounts to one draw: landing on the upward triangle fails it and landing on
    // the downward one succeeds, so forty calls should show both.
    EXPECT_LT(found, 40) << "rejected draws end the call now";
}

TEST(RandomPointOnMesh, WithoutAMeshItSaysSo) {
    World world;
    auto& picker = world.CreateObject("surface").AddComponent<RandomPointOnMeshSurface>();
    log::Capture capture;
    EXPECT_FALSE(picker.RandomPoint().has_value());
    EXPECT_EQ(capture.Count("no mesh"), 1);
}

}  // namespace
}  // namespace sinkhole
