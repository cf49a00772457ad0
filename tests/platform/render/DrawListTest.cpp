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
    EXPECT_LE(list.ShadowRuns().size(), 6u);

    NullRenderer null(RenderQuality::High());
    const FrameStats stats = null.Render(world, camera, {0, 0, 540, 960});
    EXPECT_EQ(stats.batches, 12);
    EXPECT_LE(stats.drawCalls, 6 + 12 + 1 + 1);  // shadow runs, batches, ground, present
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

// Small meshes are drawn by vertex pulling: opaque batches of one material and vertex class share a call,
// and the sun's casters of a class share one whatever their material; big meshes and blended batches keep a
// call each.
TEST(DrawList, PulledBatchesOfAMaterialAndVertexClassShareACall) {
    RenderWorld world;
    const MeshId box = world.AddMesh(primitives::Box({1, 1, 1}));  // 36 vertices as triangles
    const MeshId plane = world.AddMesh(primitives::Plane(1, 1));  // 6, the same class
    const MeshId ball = world.AddMesh(primitives::Sphere(0.5f));  // a bigger class
    const MeshId big = world.AddMesh(primitives::Sphere(0.5f, 64, 40));  // too big to pull
    ASSERT_EQ(world.Mesh(box)->pulled.vertexClass, world.Mesh(plane)->pulled.vertexClass);
    ASSERT_GT(world.Mesh(ball)->pulled.vertexClass, world.Mesh(box)->pulled.vertexClass);
    ASSERT_EQ(world.Mesh(big)->pulled.vertexClass, pulling::kClassicClass);
    const MaterialId red = world.AddMaterial({{1, 0, 0, 1}});
    const MaterialId blue = world.AddMaterial({{0, 0, 1, 1}});
    Material glassy;
    glassy.transparent = true;
    const MaterialId glass = world.AddMaterial(glassy);
    struct Placed {
        MeshId mesh;
        MaterialId material;
        int count;
    };
    const Placed placed[] = {{box, red, 3}, {plane, red, 2},   {ball, red, 2}, {box, blue, 1},
                             {big, red, 1}, {plane, glass, 1}, {big, blue, 1}};
    float x = -6.0f;
    for (const Placed& p : placed) {
        for (int i = 0; i < p.count; ++i) world.AddInstance(p.mesh, p.material, At({x += 1.0f, 0, 0}));
    }
    const Frustum view(Overhead().ViewProjection(0.5625f));
    DrawList list, casters;
    DrawList::BuildFrame(world, view, list, &casters, 0.0f);
    ASSERT_EQ(list.Batches().size(), 7u);
    // Red boxes and planes; the red ball; the blue box; each big sphere; the glass plane.
    EXPECT_EQ(list.Draws().size(), 6u);
    // The boxes and planes of both colours; the balls; the big sphere in both colours, one mesh.
    EXPECT_EQ(casters.ShadowRuns().size(), 3u);

    // Every pulled instance carries its mesh's slot, and its draw's class holds that mesh; the padding counts
    // the class's vertices each instance leaves unused.
    std::uint64_t padding = 0;
    for (const Batch& draw : list.Draws()) {
        for (std::uint32_t i = draw.first; i < draw.first + draw.count; ++i) {
            const InstanceGpu& gpu = list.Instances()[i];
            if (draw.pulledVertices == 0) continue;
            ASSERT_GT(gpu.vertices, 0);
            EXPECT_LE(static_cast<std::uint32_t>(gpu.vertices), draw.pulledVertices);
            padding += (draw.pulledVertices - static_cast<std::uint32_t>(gpu.vertices)) / 3;
        }
        EXPECT_EQ(draw.pulledVertices != 0, !draw.transparent && draw.mesh != big) << draw.mesh.value;
    }
    EXPECT_EQ(list.DrawPadding(), padding);
    EXPECT_GT(padding, 0u);

    NullRenderer null(RenderQuality::High());
    const FrameStats stats = null.Render(world, Overhead(), {0, 0, 540, 960});
    EXPECT_EQ(stats.batches, 7);
    EXPECT_EQ(stats.drawCalls, 3 + 6 + 1 + 1);  // shadow runs, draws, ground, present
}

// A mesh with many instances in view takes a call of its own either way: pulling would only add vertex work,
// so it keeps its own buffers, and the pulled meshes of its class still share one call.
TEST(DrawList, AMeshOfManyInstancesKeepsItsOwnBuffers) {
    RenderWorld world;
    const MeshId crowd = world.AddMesh(primitives::Sphere(0.2f));
    const MeshId few = world.AddMesh(primitives::Sphere(0.2f, 19));
    const MeshId other = world.AddMesh(primitives::Sphere(0.2f, 18));
    ASSERT_EQ(world.Mesh(crowd)->pulled.vertexClass, world.Mesh(few)->pulled.vertexClass);
    ASSERT_EQ(world.Mesh(crowd)->pulled.vertexClass, world.Mesh(other)->pulled.vertexClass);
    const MaterialId lit = world.AddMaterial({});
    const auto many =
        static_cast<int>(pulling::kMostExtraVertices / world.Mesh(crowd)->pulled.extraVertices) + 1;
    for (int i = 0; i < many; ++i) {
        world.AddInstance(crowd, lit,
                          At({static_cast<float>(i % 20 - 10), 0, static_cast<float>(i / 20 - 10)}));
    }
    world.AddInstance(few, lit, At({0, 1, 0}));
    world.AddInstance(other, lit, At({1, 1, 0}));
    DrawList list;
    list.Build(world, Frustum(Overhead().ViewProjection(0.5625f)));
    ASSERT_EQ(list.Instances().size(), static_cast<std::size_t>(many) + 2);
    ASSERT_EQ(list.Draws().size(), 2u);
    for (const Batch& draw : list.Draws()) {
        EXPECT_EQ(draw.pulledVertices == 0, draw.mesh == crowd);
        EXPECT_EQ(draw.count, draw.mesh == crowd ? static_cast<std::uint32_t>(many) : 2u);
    }
}

// Meshes take their place in the vertex store as they come; a mesh replaced by one that fits its room stays
// there, a bigger one moves to the end, and what the store or a class cannot hold keeps its own buffers.
TEST(RenderWorld, PlacesPulledMeshesInTheVertexStore) {
    RenderWorld world;
    const MeshId a = world.AddMesh(primitives::Sphere(1.0f, 12, 8));
    const MeshId b = world.AddMesh(primitives::Box({1, 1, 1}));
    const std::uint32_t aVertices = world.Mesh(a)->pulled.vertices;
    EXPECT_EQ(aVertices, world.Mesh(a)->data.indices.size());
    EXPECT_EQ(world.Mesh(a)->pulled.first, 0u);
    EXPECT_EQ(world.Mesh(b)->pulled.first, aVertices);
    EXPECT_EQ(world.PulledVertices(), aVertices + 36);
    world.ReplaceMesh(a, primitives::Sphere(1.0f, 8, 6));  // smaller: stays
    EXPECT_EQ(world.Mesh(a)->pulled.first, 0u);
    EXPECT_LT(world.Mesh(a)->pulled.vertices, aVertices);
    world.ReplaceMesh(b, primitives::Sphere(1.0f, 12, 8));  // bigger: moves on
    EXPECT_EQ(world.Mesh(b)->pulled.first, aVertices + 36);
    EXPECT_EQ(world.PulledVertices(), 2 * aVertices + 36);
    const MeshId empty = world.AddMesh({});
    const MeshId huge = world.AddMesh(primitives::Sphere(1.0f, 64, 40));
    for (const MeshId id : {empty, huge}) {
        EXPECT_EQ(world.Mesh(id)->pulled.vertices, 0u);
        EXPECT_EQ(world.Mesh(id)->pulled.vertexClass, pulling::kClassicClass);
    }
    // A full store places nothing more.
    std::uint32_t end = pulling::kStoreVertices - 10;
    EXPECT_EQ(pulling::Place(36, 24, {}, end).vertexClass, pulling::kClassicClass);
    EXPECT_EQ(end, pulling::kStoreVertices - 10);
    EXPECT_EQ(pulling::Place(6, 4, {}, end).first, pulling::kStoreVertices - 10);
    EXPECT_EQ(end, pulling::kStoreVertices - 4);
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
