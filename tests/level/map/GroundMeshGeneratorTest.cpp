// GroundMeshGeneratorTest.cpp: the ground collider's cut-out covers the rest of the ground and follows the
// hole.
#include <gtest/gtest.h>

#include <cmath>

#include "level/map/GroundMeshGenerator.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

// Checks the ground collider in two ways: by measuring the area of meshes built straight from a
// ground size and a cut outline, and by casting rays at a live collider as the hole moves. Area is
// the yardstick for the first check and Square supplies the outlines. The second needs a FixedStep
// after each move of the hole, since the rays are cast after the step.
float Area(const physics::Shape& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.points[mesh.indices[i]];
        const glm::vec3 b = mesh.points[mesh.indices[i + 1]];
        const glm::vec3 c = mesh.points[mesh.indices[i + 2]];
        // The y part of the cross product is twice the triangle's area seen from above, and its
        // sign tells which way the triangle faces. The small negative limit lets slivers of no
        // area pass.
        const float y = glm::cross(b - a, c - a).y;
        EXPECT_GT(y, -1e-5f) << "every triangle faces up";
        area += 0.5f * std::abs(y);
    }
    return area;
}

std::vector<glm::vec2> Square(glm::vec2 centre, float half) {
    return {centre + glm::vec2(-half, -half), centre + glm::vec2(half, -half), centre + glm::vec2(half, half),
            centre + glm::vec2(-half, half)};
}

TEST(GroundMesh, TheMeshCoversTheGroundLessTheCutWherePutThere) {
    struct Case {
        const char* what;
        glm::vec2 centre;
        float half;
        float cutArea;
    };
    // The last case spans x from 9 to 11 on ground that ends at 10, so a strip 1 wide and 2 deep
    // is lost: 2, not the square's full 4.
    const Case cases[] = {
        {"in the middle", {0, 0}, 1.0f, 4.0f},
        {"off centre", {6, -3}, 0.5f, 1.0f},
        {"by a corner", {9, 4}, 0.5f, 1.0f},
        {"half over the edge: only the part on the ground is cut", {10, 0}, 1.0f, 2.0f},
    };
    const glm::vec2 half{10.0f, 5.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const physics::Shape mesh = GroundMeshGenerator::BuildMesh(half, c.centre, Square(c.centre, c.half));
        EXPECT_EQ(mesh.kind, physics::Shape::Kind::TriangleMesh);
        EXPECT_NEAR(Area(mesh), 4.0f * half.x * half.y - c.cutArea, 0.05f);
    }
    // Full sides of 20 and 10 give 200; an empty outline must cut nothing.
    EXPECT_NEAR(Area(GroundMeshGenerator::BuildMesh(half, {}, {})), 200.0f, 1e-3f)
        << "no hole: the whole ground";
}

TEST(GroundMesh, TheCutFollowsTheHoleAndAStillStepKeepsTheMesh) {
    World world;
    PhysicsSystem physics(world);
    GameObject& hole = world.CreateObject("hole");
    hole.GetTransform().SetLocalScale(glm::vec3(1.5f));
    auto& ground = world.CreateObject("ground").AddComponent<GroundMeshGenerator>();
    ground.groundHalfSize = {10.0f, 10.0f};
    ground.Init(hole.GetTransform());

    auto hitsGround = [&](float x, float z) {
        return physics.Raycast({x, 2.0f, z}, {0, -1, 0}, 5.0f).has_value();
    };
    world.FixedStep(0.02);
    EXPECT_FALSE(hitsGround(0, 0)) << "falls through the cut";
    // 1.2 lies outside an unscaled radius of 1 but inside 1.5, so this ray passes through only
    // when the scale is applied.
    EXPECT_FALSE(hitsGround(1.2f, 0)) << "the cut takes the hole's scale";
    EXPECT_TRUE(hitsGround(2.0f, 0));

    hole.GetTransform().SetPosition({5, 0, -4});
    world.FixedStep(0.02);
    EXPECT_TRUE(hitsGround(0, 0));
    EXPECT_FALSE(hitsGround(5, -4));
    // Read after the step that rebuilt for the move, so the count changes only if the still step
    // below rebuilds again.
    const int generations = ground.Generations();
    world.FixedStep(0.02);
    EXPECT_EQ(ground.Generations(), generations) << "nothing moved, nothing rebuilt";
}

}  // namespace
}  // namespace sinkhole
