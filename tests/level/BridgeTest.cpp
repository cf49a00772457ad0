// BridgeTest.cpp: how many bridge pieces, where they rise and in which colours, and that the bridge dies
// with its map.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "LevelFixture.h"
#include "gameplay/MapController.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole::testing {
namespace {

TEST(Bridge, PieceCount) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float distance, scale;
        int pieces;
    };
    // The count is the whole number of scales that fit in the distance, plus one: 10 / 2 gives 5 +
    // 1 = 6, while 9.99 / 2 gives 4 + 1 = 5. Distances of zero, below zero or NaN still give one
    // piece. A scale of zero, below zero or NaN counts as 1, hence 10 / 1 + 1 = 11. The last case
    // would come to about 1e12 pieces, beyond an int, and must stop at the cap.
    for (const Case& c : {Case{1, 2, 1}, Case{10, 2, 6}, Case{9.99f, 2, 5}, Case{0, 2, 1}, Case{-5, 2, 1},
                          Case{10, 0, 11}, Case{10, -3, 11}, Case{10, nan, 11}, Case{nan, 2, 1},
                          Case{1e9f, 0.001f, MapFlow::kMaxBridgePieces}}) {
        SCOPED_TRACE(::testing::Message() << c.distance << " / " << c.scale);
        EXPECT_EQ(MapFlow::BridgePieceCount(c.distance, c.scale), c.pieces);
    }
}

TEST(Bridge, GradientEndsAndMiddle) {
    const std::vector<glm::vec4> keys{{1, 0, 0, 1}, {0, 0, 1, 1}};
    EXPECT_EQ(MapFlow::EvaluateGradient(keys, 0.0f), keys[0]);
    EXPECT_EQ(MapFlow::EvaluateGradient(keys, 1.0f), keys[1]);
    EXPECT_EQ(MapFlow::EvaluateGradient(keys, 0.5f), glm::vec4(0.5f, 0, 0.5f, 1));
    // With no keys there is nothing to blend, and the result is opaque white.
    EXPECT_EQ(MapFlow::EvaluateGradient({}, 0.5f), glm::vec4(1.0f));
}

// Collects the live direct children of the map whose names start with the piece template's name,
// so a suffix on the name does no harm. They come in child order, which the gradient test uses as
// the order along the bridge.
std::vector<GameObject*> Pieces(const MapFlow& map) {
    std::vector<GameObject*> out;
    for (const Transform* child : map.GetTransform().Children())
        if (child->Object().Name().rfind(map.Map().bridgePiece.name, 0) == 0 && !child->Object().Destroyed())
            out.push_back(&child->Object());
    return out;
}

TEST(Bridge, PiecesRiseFromTheEndTowardsThePreviewInGradientColours) {
    LevelScene scene;
    scene.Start();
    // Set before BuildBridge, because the hole's scale decides both the size of the pieces and
    // their spacing.
    scene.hole->scale = 2.0f;
    MapFlow& main = scene.Main();
    const glm::vec3 end = main.Map().endPoint->Position();
    const float target = scene.Preview().Map().startPoint->Position().z;
    // The bridge spans from the main map's end point to the preview's start point, measured along
    // z only.
    const int expected = MapFlow::BridgePieceCount(target - end.z, 2.0f);
    scene.manager->BuildBridge();
    scene.Frames(150);  // every piece placed (one second) and risen (one more)
    EXPECT_FALSE(main.BridgeRunning());
    const auto pieces = Pieces(main);
    ASSERT_EQ(static_cast<int>(pieces.size()), expected);
    for (int i = 0; i < expected; ++i) {
        SCOPED_TRACE(i);
        const Transform& t = pieces[static_cast<std::size_t>(i)]->GetTransform();
        // The first piece lies on the end point and each next one is one scale further: z offsets
        // 0, 2, 4 and so on.
        EXPECT_NEAR(t.Position().z, end.z + 2.0f * static_cast<float>(i), 1e-3);
        // Back at the end point's height, so the rise has finished.
        EXPECT_NEAR(t.Position().y, end.y, 1e-3);
        EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-5);
        const auto* renderer =
            pieces[static_cast<std::size_t>(i)]->GetComponentInChildren<scene::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // The index is divided by the count, not by the count less one, so the last piece stops
        // short of the final key: with six pieces it is at 5/6.
        const glm::vec4 colour =
            MapFlow::EvaluateGradient(main.Map().gradient, static_cast<float>(i) / expected);
        EXPECT_NEAR(glm::distance(renderer->Colour(), colour), 0.0f, 1e-3f);
    }
}

// Looks through the whole world rather than the map's children, so it finds the fireworks whatever
// their parent is.
std::vector<GameObject*> Named(World& world, const std::string& prefix) {
    std::vector<GameObject*> out;
    for (GameObject* object : world.Objects())
        if (object->Name().rfind(prefix, 0) == 0) out.push_back(object);
    return out;
}

// 10 units at scale 2: six pieces, a pair of fireworks beside pieces 1, 3 and 5, gone 5 s later.
TEST(Bridge, ConfettiBesideOddPiecesForFiveSeconds) {
    LevelScene scene;
    // The 45 degree turn is there to show later that a spawned firework keeps its template's
    // rotation.
    scene.world.Templates().Load(Json::parse(R"({"name": "test_confetti", "rotation": [0, 45, 0]})"), "test");
    scene.Start();
    MapFlow& main = scene.Main();
    main.Map().confetti.name = "test_confetti";
    const glm::vec3 end = main.Map().endPoint->Position();
    // Called directly with a target exactly 10 units away, so the count does not depend on where
    // the preview stands.
    main.SpawnBridgePieces(end + glm::vec3(0.0f, 0.0f, 10.0f), 2.0f);
    scene.Frames(110);  // the last piece placed at 5/6 s has risen
    ASSERT_EQ(Pieces(main).size(), 6u);
    const auto confetti = Named(scene.world, "test_confetti");
    ASSERT_EQ(confetti.size(), 6u);
    for (const GameObject* fx : confetti) {
        const glm::vec3 p = fx->GetTransform().Position();
        // The absolute value accepts either side of the bridge.
        EXPECT_NEAR(std::abs(p.x - end.x), 1.8f, 1e-3);
        EXPECT_NEAR(p.y, end.y + 2.0f, 1e-3);
        const float along = (p.z - end.z) / 2.0f;  // on an odd piece's line
        // Piece 3 lies 6 units along, and 6 / 2 = 3 leaves 1 modulo 2; an even piece would leave
        // 0.
        EXPECT_NEAR(std::fmod(along, 2.0f), 1.0f, 1e-3);
        EXPECT_NEAR(fx->GetTransform().LocalScale().x, 3.0f, 1e-5);
        EXPECT_NEAR(fx->GetTransform().EulerAngles().y, 45.0f, 1e-3);
    }
    // Long enough for the last pair, placed at 5/6 s, to outlive its five seconds.
    scene.Frames(260);
    EXPECT_TRUE(Named(scene.world, "test_confetti").empty());
}

TEST(Bridge, DiesWithItsMap) {
    LevelScene scene;
    scene.Start();
    scene.hole->scale = 0.5f;  // many pieces, so the routine is mid-way when the map goes
    scene.manager->BuildBridge();
    scene.Frames(10);
    MapFlow& main = scene.Main();
    // If the routine had already finished, the checks below would prove nothing about stopping it.
    ASSERT_TRUE(main.BridgeRunning());
    const RoutineScheduler& routines = scene.world.Routines();
    scene.loader->LoadNextLevelPlatform();
    scene.Frames(200);
    // A routine that outlived its map would still be counted here.
    EXPECT_EQ(routines.RunningCount(), 0u);
    for (const GameObject* object : scene.world.Objects())
        EXPECT_NE(object->Name().rfind("bridge_piece", 0), 0u) << object->Name();
    // One main map and one preview remain, so the old map is really gone.
    EXPECT_EQ(scene.world.FindObjectsOfType<MapController>().size(), 2u);
}

}  // namespace
}  // namespace sinkhole::testing
