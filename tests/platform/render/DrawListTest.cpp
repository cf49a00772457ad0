// DrawListTest.cpp: instance handles, culling, batching by mesh and material, and the null renderer's counts.
#include <gtest/gtest.h>

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"

namespace sinkhole::render {
namespace {

glm::mat4 At(glm::vec3 p, float scale = 1.0f) {
    return glm::scale(glm::translate(glm::mat4(1.0f), p), glm::vec3(scale));
}

Camera Overhead() {
    Camera c;
    c.position = {0, 40, 30};
    c.LookAt({0, 0, 0});
    return c;
}

TEST(RenderWorld, HandlesGoStaleWhenRemovedAndSlotsAreReused) {
    RenderWorld world;
    const MeshId mesh = world.AddMesh(primitives::Box({1, 1, 1}));
    const MaterialId material = world.AddMaterial({});
    const InstanceId a = world.AddInstance(mesh, material, At({0, 0, 0}));
    ASSERT_TRUE(world.Contains(a));
    world.RemoveInstance(a);
    world.RemoveInstance(a);  // twice: nothing more happens
    EXPECT_EQ(world.InstanceCount(), 0);
    const InstanceId b = world.AddInstance(mesh, material, At({1, 0, 0}));
    EXPECT_EQ(b.index, a.index);
    EXPECT_FALSE(world.Contains(a));
    world.SetColour(a, {1, 0, 0, 1});  // a stale handle changes nothing
    EXPECT_EQ(world.Instance(b)->colour, glm::vec4(1));
    // Unknown meshes or materials give a null handle.
    EXPECT_FALSE(world.AddInstance(MeshId{99}, material, At({})));
    EXPECT_FALSE(world.AddInstance(mesh, MaterialId{}, At({})));
    world.SetInstanceMaterial(b, MaterialId{42});
    EXPECT_EQ(world.Instance(b)->material, material);
}

TEST(RenderWorld, RefusesMoreMeshesThanBatchingCanNumber) {
    // Mesh numbers beyond the sort key's room would merge unrelated batches; the world says no instead.
    RenderWorld world;
    for (std::size_t i = 0; i < RenderWorld::kMaxMeshes; ++i) ASSERT_TRUE(world.AddMesh({}));
    log::Capture capture;
    EXPECT_FALSE(world.AddMesh(primitives::Box({1, 1, 1})));
    EXPECT_EQ(capture.Count("too many meshes"), 1);
}

TEST(RenderWorld, BoundsFollowTransformAndMeshChanges) {
    RenderWorld world;
    const MeshId mesh = world.AddMesh(primitives::Sphere(1.0f));
    const InstanceId id = world.AddInstance(mesh, world.AddMaterial({}), At({5, 0, 0}, 2.0f));
    EXPECT_NEAR(world.Instance(id)->boundsRadius, 2.0f, 1e-3f);
    world.SetTransform(id, At({0, 3, 0}, 0.5f));
    EXPECT_NEAR(world.Instance(id)->boundsCentre.y, 3.0f, 1e-3f);
    EXPECT_NEAR(world.Instance(id)->boundsRadius, 0.5f, 1e-3f);
    world.ReplaceMesh(mesh, primitives::Sphere(4.0f));
    EXPECT_EQ(world.Mesh(mesh)->version, 2u);
    EXPECT_NEAR(world.Instance(id)->boundsRadius, 2.0f, 1e-3f);
}

TEST(DrawList, ThousandPropsOfTwelveTemplatesMakeFewBatches) {
    RenderWorld world;
    MeshId meshes[6];
    for (int i = 0; i < 6; ++i) meshes[i] = world.AddMesh(primitives::RoundedBox({1, 1, 1}, 0.1f * i));
    const MaterialId shiny = world.AddMaterial({});
    const MaterialId flat = world.AddMaterial({{1, 1, 1, 1}, {}, true, false, false});
    // Twelve templates: six meshes in two materials; colours differ per instance and do not split batches.
    std::vector<InstanceId> ids;
    for (int i = 0; i < 1000; ++i) {
        const int t = i % 12;
        ids.push_back(
            world.AddInstance(meshes[t % 6], t < 6 ? shiny : flat,
                              At({static_cast<float>(i % 40 - 20), 0, static_cast<float>(i / 40 - 12)}),
                              {0.1f * (i % 10), 0.5f, 1, 1}));
    }
    world.SetVisible(ids[0], false);
    world.RemoveInstance(ids[1]);
    world.AddInstance(meshes[0], shiny, At({500, 0, 0}));  // far outside the view

    DrawList list;
    const Camera camera = Overhead();
    list.Build(world, Frustum(camera.ViewProjection(9.0f / 16.0f)));
    EXPECT_EQ(list.Batches().size(), 12u);
    EXPECT_GE(list.Culled(), 1);
    std::uint32_t total = 0;
    for (const Batch& b : list.Batches()) {
        EXPECT_EQ(b.first, total);  // batches cover the instance array in order, with no gaps
        total += b.count;
        EXPECT_EQ(b.castsShadow, b.material == shiny);
    }
    EXPECT_EQ(total, list.Instances().size());
    EXPECT_EQ(static_cast<int>(total) + list.Culled(), 998 + 1);
    // Only the shiny, shadow-casting half goes to the shadow pass.
    EXPECT_EQ(list.ShadowRuns().size(), 6u);

    NullRenderer null(RenderQuality::High());
    const FrameStats stats = null.Render(world, camera, {0, 0, 540, 960});
    EXPECT_EQ(stats.batches, 12);
    EXPECT_EQ(stats.drawCalls, 6 + 12 + 1 + 1);  // shadow runs, batches, ground, present
    EXPECT_LE(stats.drawCalls, 30);
}

TEST(DrawList, MaterialsOfOneMeshMergeInTheShadowPass) {
    RenderWorld world;
    const MeshId box = world.AddMesh(primitives::Box({1, 1, 1}));
    const MaterialId red = world.AddMaterial({{1, 0, 0, 1}});
    const MaterialId blue = world.AddMaterial({{0, 0, 1, 1}});
    for (int i = 0; i < 4; ++i) world.AddInstance(box, i % 2 ? red : blue, At({float(i), 0, 0}));
    DrawList list;
    list.Build(world, Frustum(Overhead().ViewProjection(0.5625f)));
    ASSERT_EQ(list.Batches().size(), 2u);
    ASSERT_EQ(list.ShadowRuns().size(), 1u);
    EXPECT_EQ(list.ShadowRuns()[0].count, 4u);
}

// The camera's list and the sun's casters come from one walk over the instances: each must hold what it
// would hold built on its own, whatever the reach of the shadows.
TEST(DrawList, OneWalkMakesTheSameListsAsTwo) {
    RenderWorld world;
    const MeshId box = world.AddMesh(primitives::Box({1, 1, 1}));
    const MeshId ball = world.AddMesh(primitives::Sphere(0.5f));
    const MaterialId lit = world.AddMaterial({});
    Material glassy;
    glassy.transparent = true;
    const MaterialId glass = world.AddMaterial(glassy);
    // A row running from well inside the view to far outside it, every fourth one blended.
    for (int i = 0; i < 200; ++i) {
        world.AddInstance(i % 3 == 0 ? ball : box, i % 4 == 0 ? glass : lit,
                          At({static_cast<float>(i) - 20, 0, 0}));
    }
    const Frustum view(Overhead().ViewProjection(0.5625f));
    for (const float reach : {0.0f, 4.0f, 40.0f}) {
        SCOPED_TRACE(reach);
        DrawList alone, castersAlone, together, casters;
        alone.Build(world, view);
        castersAlone.Build(world, view, true, reach);
        DrawList::BuildFrame(world, view, together, &casters, reach);
        for (const auto& [a, b] : {std::pair{&alone, &together}, std::pair{&castersAlone, &casters}}) {
            ASSERT_EQ(a->Instances().size(), b->Instances().size());
            EXPECT_EQ(a->Culled(), b->Culled());
            ASSERT_EQ(a->Batches().size(), b->Batches().size());
            ASSERT_EQ(a->ShadowRuns().size(), b->ShadowRuns().size());
            for (std::size_t i = 0; i < a->Batches().size(); ++i) {
                EXPECT_EQ(a->Batches()[i].mesh, b->Batches()[i].mesh);
                EXPECT_EQ(a->Batches()[i].count, b->Batches()[i].count);
            }
        }
        EXPECT_GT(together.Culled(), 0);
    }
}

// A ground patch out of view (the next map's, far ahead) is not drawn, in the plan as on the GPU.
TEST(NullRenderer, CountsOnlyTheGroundPatchesInView) {
    RenderWorld world;
    world.grounds.resize(2);
    world.grounds[0].halfSize = {20, 20};
    world.grounds[1].halfSize = {20, 20};
    NullRenderer null;
    for (const auto& [z, calls] : {std::pair{30.0f, 3}, std::pair{500.0f, 2}}) {
        world.grounds[1].centre = {0, z};
        EXPECT_EQ(null.Render(world, Overhead(), {0, 0, 540, 960}).drawCalls, calls) << z;
    }
}

TEST(NullRenderer, CountsTheExtrasOfAFrame) {
    RenderWorld world;
    const Camera camera = Overhead();
    struct Case {
        bool hole, shadows, particles, lines, ground;
        int calls;
    };
    const Case cases[] = {
        {false, false, false, false, true, 2},  // ground and present
        {true, false, false, false, true, 4},  // the pit with its rim, the cut square around the opening
        {true, true, true, true, true, 6},  // no casters: no shadow calls; one for particles, one for lines
        {false, false, false, false, false, 1},  // nothing but the clear colour presented
    };
    for (const Case& c : cases) {
        world.hole.open = c.hole;
        world.grounds[0].visible = c.ground;
        world.Debug().Clear();
        if (c.lines) world.Debug().Box({0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
        const ParticleSystemId id = world.AddParticles(PuffSettings({1, 1, 1, 1}), 1);
        if (c.particles) world.Particles(id)->Burst({0, 0, 0}, 5);
        RenderQuality q;
        q.shadows = c.shadows;
        NullRenderer null(q);
        const FrameStats s = null.Render(world, camera, {0, 0, 540, 960});
        EXPECT_EQ(s.drawCalls, c.calls) << c.hole << c.shadows << c.particles << c.lines;
        EXPECT_EQ(s.debugLines, c.lines ? 12 : 0);
        world.RemoveParticles(id);
    }
}

}  // namespace
}  // namespace sinkhole::render
