// DrawAllocationTest.cpp: once its lists have grown, a frame of the null renderer takes no heap memory (this
// program counts every operator new).
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "heap/HeapCounter.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"

namespace sinkhole::render {
namespace {

TEST(DrawAllocation, AFrameOfAThousandPropsWithShadowsTakesNoHeapMemory) {
    RenderWorld world;
    world.grounds.resize(2);
    world.grounds[1].centre = {0, 200};
    world.hole.open = true;
    world.hole.radius = 1.0f;
    MeshId meshes[12];
    for (int i = 0; i < 12; ++i) meshes[i] = world.AddMesh(primitives::Box({1, 1.0f + 0.1f * i, 1}));
    const MaterialId lit = world.AddMaterial({});
    for (int i = 0; i < 1000; ++i) {
        const glm::vec3 at(static_cast<float>(i % 20 - 10) * 2.0f, 0.0f, static_cast<float>(i / 20) * 2.0f);
        world.AddInstance(meshes[i % 12], lit, glm::translate(glm::mat4(1.0f), at));
    }
    NullRenderer null(RenderQuality::High());
    Camera camera;
    const auto frame = [&](float z) {
        camera.position = {0, 20, z - 15};
        camera.LookAt({0, 0, z});
        return null.Render(world, camera, {0, 0, 540, 960});
    };
    // The first frames grow the lists to the most a frame along the map needs.
    for (float z = 0; z <= 100; z += 5) frame(z);
    ASSERT_GT(heap::BlocksTaken(), 0u) << "operator new is not the counting one";
    const std::size_t before = heap::BlocksTaken();
    int drawn = 0;
    for (float z = 100; z >= 0; z -= 2.5f) drawn += frame(z).instancesDrawn;
    EXPECT_EQ(heap::BlocksTaken() - before, 0u);
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace sinkhole::render
