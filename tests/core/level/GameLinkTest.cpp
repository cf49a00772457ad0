// GameLinkTest.cpp: inside the running game the level manager registers itself and saving writes its snapshot.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "core/game/GameFixture.h"
#include "core/level/LevelSceneBuilder.h"

namespace sinkhole::testing {
namespace {

// Builds a level scene inside a running game and follows the link both ways: the manager appears
// in the game manager once frames have run, SaveData copies the running values and the standing
// props into TemporalData, and destroying the manager's object clears the pointer again.
TEST(LevelFlowInGame, SavingEverythingWritesTheLevelSnapshot) {
    test::GameHarness harness;
    harness.Run(0.1);
    World& world = harness.GetWorld();
    GameManager& game = harness.Gm();
    StandInHole& hole = world.CreateObject("Hole").AddComponent<StandInHole>();
    const LevelSceneParts parts = BuildLevelScene(world, game, LevelConfig(), LevelDataDir(), &hole);
    LevelManager& manager = *parts.manager;
    LevelLoader& loader = *parts.loader;
    // Two frames of 0.02, after which the manager must be registered and the main map loaded; the
    // save below reads both.
    harness.Run(0.04);
    ASSERT_EQ(game.LevelManager, &manager);
    ASSERT_NE(loader.MainMap(), nullptr);

    game.RuntimeData->LevelProgressPercentage.Set(0.5f);
    game.RuntimeData->SpeedLevel.Set(2);
    ASSERT_TRUE(game.SaveData());
    EXPECT_FALSE(game.TemporalData.loadCompleteNewLevel);
    EXPECT_EQ(game.TemporalData.SpeedLevel, 2);
    ASSERT_TRUE(game.TemporalData.obstaclesData.has_value());
    EXPECT_EQ(game.TemporalData.obstaclesData->size(), loader.MainMap()->StandingProps().size());

    world.Destroy(manager.Object());
    harness.Run(0.02);
    EXPECT_EQ(game.LevelManager, nullptr);
}

}  // namespace
}  // namespace sinkhole::testing
