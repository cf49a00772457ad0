// LevelScreenshotTest.cpp: each designed level at its start, drawn off-screen through the GL renderer.
// SINKHOLE_LEVEL_SHOTS=<folder> keeps the pictures as level-NN.png (the docs/ pictures come from here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "gameplay/MapController.h"
#include "level/map/MapFixture.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/GlTestContext.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GroundPatch.h"
#include "platform/scene/RenderSync.h"

namespace sinkhole {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Where the game's follow camera sits behind and above the hole, looking down the map.
render::Camera StartCamera(glm::vec3 hole) {
    render::Camera camera;
    camera.fovY = glm::radians(60.0f);
    camera.position = hole + glm::vec3(0.0f, 24.0f, -16.0f);
    camera.LookAt(hole + glm::vec3(0.0f, 0.0f, 14.0f));
    return camera;
}

TEST(LevelScreenshot, EachLevelAtItsStartShowsTheHoleThePadsAndItsGround) {
    render::testing::GlTestContext context;
    if (!context.Ok()) GTEST_SKIP() << "no off-screen GL: " << context.Error();
    const unsigned output = context.Output(kWidth, kHeight);
    const char* keep = std::getenv("SINKHOLE_LEVEL_SHOTS");
    const MapConfig& maps = testing::ShippedConfig().Map;

    for (std::size_t level = 0; level < maps.mapTemplates.size(); ++level) {
        SCOPED_TRACE(maps.mapTemplates[level]);
        // A renderer keeps the meshes of one render world, so each level gets its own.
        render::GlRenderer renderer;
        ASSERT_TRUE(renderer.Ready()) << renderer.Error();
        renderer.SetOutputFramebuffer(output);
        testing::MapWorld w;
        render::RenderWorld scene;
        scene::RenderSync sync(w.world, scene);
        MapController& map = w.builder.BuildMap(maps.mapTemplates[level]);
        w.builder.SpawnLayout(map, maps.mapObstacleTemplates[level]);
        // The next map's preview stands beyond the exit, as it does in play.
        if (level + 1 < maps.mapTemplates.size()) {
            MapController& next = w.builder.BuildMap(maps.mapTemplates[level + 1]);
            next.GetTransform().SetPosition(map.endPoint->Position() + glm::vec3(0, 0, 10));
        }
        for (int step = 0; step < 25; ++step) w.world.FixedStep(0.02);
        w.world.Update(0.02, 0.02);

        const glm::vec3 hole = map.levelTransitionStartPoint->Position();
        scene.hole.open = true;
        scene.hole.centre = {hole.x, hole.z};
        scene.hole.radius = 0.8f;
        const render::Camera camera = StartCamera(hole);
        renderer.Render(scene, camera, context.OutputViewport());
        const render::Image image = renderer.Capture(context.OutputViewport());
        ASSERT_FALSE(image.Empty());

        // The hole's pit is dark; the selling pad shows its green and the upgrade pad its blue.
        const glm::vec2 pit = camera.WorldToScreen(hole, {kWidth, kHeight}).pixels;
        EXPECT_LT(image.MeanLuma(int(pit.x) - 3, int(pit.y) - 3, int(pit.x) + 3, int(pit.y) + 3), 0.15f);
        const glm::vec2 sell =
            camera.WorldToScreen(map.sellingPad->Position() + glm::vec3(1.6f, 0, -1.2f), {kWidth, kHeight})
                .pixels;
        const glm::vec4 sellColour = image.At(int(sell.x), int(sell.y));
        EXPECT_GT(sellColour.g, sellColour.r + 0.1f) << "selling pad at " << sell.x << ", " << sell.y;
        const glm::vec2 up =
            camera.WorldToScreen(map.upgradePad->Position() + glm::vec3(-1.6f, 0, -1.2f), {kWidth, kHeight})
                .pixels;
        const glm::vec4 upColour = image.At(int(up.x), int(up.y));
        EXPECT_GT(upColour.b, upColour.r + 0.15f) << "upgrade pad at " << up.x << ", " << up.y;

        // Open ground between the hole and the first props shows the map's own ground, lit by the sun.
        const auto* patch = map.platformMesh->GetComponent<scene::GroundPatch>();
        const glm::vec2 open = camera.WorldToScreen(hole + glm::vec3(0, 0, 6), {kWidth, kHeight}).pixels;
        const glm::vec3 seen = glm::vec3(image.At(int(open.x), int(open.y)));
        const glm::vec3 tone = glm::pow(0.5f * (patch->colourA + patch->colourB), glm::vec3(1.0f / 2.2f));
        EXPECT_LT(glm::length(seen - tone), 0.2f) << "ground at " << open.x << ", " << open.y;

        if (keep != nullptr) {
            char name[32];
            std::snprintf(name, sizeof name, "level-%02zu.png", level + 1);
            EXPECT_EQ(render::WritePng(image, (std::filesystem::path(keep) / name).string()), "");
        }
    }
}

}  // namespace
}  // namespace sinkhole
