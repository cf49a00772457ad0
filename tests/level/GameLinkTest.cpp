// GameLinkTest.cpp: inside the running game the level manager registers itself and saving writes its
// snapshot.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "game/GameFixture.h"
#include "gameplay/ObstacleBehavior.h"
#include "level/LevelSceneBuilder.h"

namespace sinkhole::testing {
namespace {

// Runs the level flow inside a GameHarness rather than over the fixture's LevelScene. Each test
// runs the harness briefly, adds a StandInHole, hands it to BuildLevelScene with the harness's
// game manager, and runs the harness again before checking the outcome. Progress goes in through
// RuntimeData and comes out in the game manager's TemporalData, which the restart test carries
// from one harness to the next through a shared data directory.
TEST(LevelFlowInGame, SavingEverythingWritesTheLevelSnapshot) {
    test::GameHarness harness;
    harness.Run(0.1);
    World& world = harness.GetWorld();
    GameManager& game = harness.Gm();
    StandInHole& hole = world.CreateObject("Hole").AddComponent<StandInHole>();
    const LevelSceneParts parts = BuildLevelScene(world, game, LevelConfig(), LevelDataDir(), &hole);
    LevelManager& manager = *parts.manager;
    LevelLoader& loader = *parts.loader;
    harness.Run(0.04);
    ASSERT_EQ(game.LevelManager, &manager);
    ASSERT_NE(loader.MainMap(), nullptr);

    // Progress has to be above 0 here: a save at 0 marks the level as a fresh load and keeps no
    // props, which would fail the checks below.
    game.RuntimeData->LevelProgressPercentage.Set(0.5f);
    game.RuntimeData->SpeedLevel.Set(2);
    ASSERT_TRUE(game.SaveData());
    EXPECT_FALSE(game.TemporalData.loadCompleteNewLevel);
    EXPECT_EQ(game.TemporalData.SpeedLevel, 2);
    ASSERT_TRUE(game.TemporalData.obstaclesData.has_value());
    EXPECT_EQ(game.TemporalData.obstaclesData->size(), loader.MainMap()->StandingProps().size());

    // The game manager holds a plain pointer to the level manager, so it has to be null again once
    // the object is gone.
    world.Destroy(manager.Object());
    harness.Run(0.02);
    EXPECT_EQ(game.LevelManager, nullptr);
}

// The launch's one offer belongs to the game manager: a second level manager (a return from the seasonal
// mode) does not offer it again.
TEST(LevelFlowInGame, TheOfflineRewardIsOfferedOncePerLaunchAcrossLevelManagers) {
    test::GameHarness harness;
    harness.Run(0.1);
    *harness.clock = test::At(1'700'000'000 + 3 * 3600);
    World& world = harness.GetWorld();
    LevelFlowStandIns services;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        StandInHole& hole = world.CreateObject("Hole").AddComponent<StandInHole>();
        const LevelSceneParts parts =
            BuildLevelScene(world, harness.Gm(), LevelConfig(), LevelDataDir(), &hole, &services);
        harness.Run(0.04);
        // The count adds up over both passes, as services lives outside the loop: 1 in the first
        // means offered, still 1 in the second means not repeated.
        EXPECT_EQ(services.calls.offlineReward, 1);
        world.Destroy(parts.manager->Object());
        world.Destroy(hole.Object());
        harness.Run(0.02);
    }
    EXPECT_TRUE(harness.Gm().OfflineReward.Unpaid());
    // The clock stands 3 * 3600 s after 1'700'000'000, so a log-out at that moment gives 10800 /
    // 3600 = 3 hours.
    EXPECT_DOUBLE_EQ(harness.Gm().OfflineReward.Hours(), 3.0);
}

// Through the real save: leaving mid-level and starting again brings back the standing props and stats.
TEST(LevelFlowInGame, RestartResumesTheLevelInProgress) {
    const auto dir = test::MakeTempDir("level-restart");
    ASSERT_FALSE(dir.empty());
    std::vector<Obstacledata> standing;
    {
        // The first run has its own scope, so its harness is gone before the second opens the same
        // directory.
        GameAppSetup setup;
        setup.dataDir = dir;
        test::GameHarness harness(setup);
        harness.Run(0.1);
        World& world = harness.GetWorld();
        StandInHole& hole = world.CreateObject("Hole").AddComponent<StandInHole>();
        const LevelSceneParts parts =
            BuildLevelScene(world, harness.Gm(), LevelConfig(), LevelDataDir(), &hole);
        harness.Run(0.04);
        auto props = parts.loader->MainMap()->StandingProps();
        ASSERT_GT(props.size(), 2u);
        world.Destroy(props[0]->Object());
        world.Destroy(props[1]->Object());
        harness.Gm().RuntimeData->LevelProgressPercentage.Set(0.3f);
        harness.Gm().RuntimeData->ScaleLevel.Set(1);
        // No frame runs between the two Destroy calls and this save, so the snapshot must already
        // leave those props out.
        harness.Gm().Logout();
        ASSERT_TRUE(harness.Gm().TemporalData.obstaclesData.has_value());
        standing = *harness.Gm().TemporalData.obstaclesData;
        EXPECT_EQ(standing.size(), props.size() - 2);
    }
    GameAppSetup setup;
    setup.dataDir = dir;
    test::GameHarness harness(setup);
    harness.Run(0.1);
    World& world = harness.GetWorld();
    StandInHole& hole = world.CreateObject("Hole").AddComponent<StandInHole>();
    const LevelSceneParts parts = BuildLevelScene(world, harness.Gm(), LevelConfig(), LevelDataDir(), &hole);
    harness.Run(0.04);
    EXPECT_EQ(harness.Gm().RuntimeData->ScaleLevel.Value(), 1);
    EXPECT_FLOAT_EQ(harness.Gm().RuntimeData->LevelProgressPercentage.Value(), 0.3f);
    const auto restored = parts.loader->MainMap()->StandingProps();
    // Props are compared by index, so the restore must keep the saved order too.
    ASSERT_EQ(restored.size(), standing.size());
    for (std::size_t i = 0; i < restored.size(); ++i) {
        EXPECT_NEAR(glm::distance(restored[i]->GetTransform().Position(), standing[i].position), 0.0f, 1e-3f);
        EXPECT_EQ(restored[i]->itemIndex, standing[i].itemIndex);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sinkhole::testing
