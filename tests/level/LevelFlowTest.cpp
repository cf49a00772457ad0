// LevelFlowTest.cpp: the progress watch, finishing a level, the even-level path and the bonus level.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "gameplay/EndgameObstacleGroup.h"
#include "gameplay/MapController.h"

namespace sinkhole::testing {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Above 0.95 the end-of-level props appear once at the exit, whether the value was there when the
// watch began or arrives later, and however often it changes after.
TEST(LevelFlow, EndOfLevelPropsSpawnExactlyOnce) {
    struct Case {
        const char* name;
        float atStart;  // progress present when the level starts (in progress from the snapshot)
        std::vector<float> later;
    };
    for (const Case& c : {Case{"raised in play", 0.3f, {0.5f, 0.95f, 0.96f, 0.98f, 1.0f}},
                          Case{"already present", 0.97f, {0.98f, 1.0f}}}) {
        SCOPED_TRACE(c.name);
        LevelScene scene;
        scene.temporal.loadCompleteNewLevel = false;
        scene.temporal.LevelProgressPercentage = c.atStart;
        scene.temporal.obstaclesData = std::vector<Obstacledata>{};
        scene.Start();
        for (const float p : c.later) {
            if (p <= LevelManager::kEndgameProgress) {
                EXPECT_EQ(scene.Main().EndgameSpawnCount(), 0);
            }
            scene.runtime->LevelProgressPercentage.Set(p);
        }
        EXPECT_EQ(scene.Main().EndgameSpawnCount(), 1);
        EXPECT_FALSE(scene.manager->ProgressWatchRunning());
        GameObject* group = scene.Main().EndgameGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetTransform().Parent(), scene.Main().Map().levelTransitionEndPoint);
        auto* endgame = group->GetComponent<EndgameObstacleGroup>();
        ASSERT_NE(endgame, nullptr);
        EXPECT_FALSE(endgame->isBonusLevel);
        EXPECT_EQ(scene.world.FindObjectsOfType<EndgameObstacleGroup>().size(), 1u);
    }
}

TEST(LevelFlow, FinishingLevelOneLoadsLevelTwoWithItsBonusMapBeyondItsExit) {
    LevelScene scene;
    scene.Start();
    scene.runtime->Money.Set(500.0);
    scene.runtime->TotalScaleLevel.Set(4);
    scene.runtime->ScaleLevel.Set(3);
    scene.runtime->SpeedBuffCounter.Set(20);
    scene.runtime->LevelProgressPercentage.Set(1.0f);
    GameObject* oldMain = &scene.Main().Object();

    scene.manager->EndCurrentLevel(false);
    // Saved as finished before the move; the holder was sold and the site's money collected.
    EXPECT_EQ(scene.saves, 1);
    EXPECT_TRUE(scene.temporal.loadCompleteNewLevel);
    EXPECT_EQ(scene.temporal.levelToLoad, 2);
    EXPECT_EQ(scene.hole->sales, 1);
    EXPECT_EQ(scene.services.calls.collectSiteMoney, 1);
    EXPECT_EQ(scene.services.calls.endAllBuffs, 1);
    EXPECT_EQ(scene.runtime->Level.Value(), 1);  // nothing loads until the hole arrived
    ASSERT_TRUE(scene.hole->pendingMove);
    // Half a second into the walk the hole asks for the bridge.
    ASSERT_TRUE(scene.hole->pendingBridge);
    scene.hole->pendingBridge();
    EXPECT_TRUE(scene.Main().BridgeRunning());
    EXPECT_EQ(scene.hole->standsOn, scene.Preview().Map().levelTransitionStartPoint);

    scene.hole->FinishMove();
    scene.Frames(1);
    EXPECT_EQ(scene.runtime->Level.Value(), 2);
    EXPECT_EQ(scene.services.calls.ratingPopup, 1);
    EXPECT_EQ(scene.services.calls.initialScreen, 1);
    EXPECT_EQ(scene.services.calls.initialScreenWithBonusGuide, 0);
    EXPECT_DOUBLE_EQ(scene.runtime->Money.Value(), 500.0);
    EXPECT_EQ(scene.runtime->TotalScaleLevel.Value(), 4);
    EXPECT_EQ(scene.runtime->ScaleLevel.Value(), 0);
    EXPECT_EQ(scene.runtime->SpeedBuffCounter.Value(), 0);
    EXPECT_FLOAT_EQ(scene.runtime->LevelProgressPercentage.Value(), 0.0f);
    EXPECT_TRUE(scene.manager->ProgressWatchRunning());

    const MapConfig& maps = LevelConfig().Map;
    EXPECT_TRUE(StartsWith(scene.Main().Object().Name(), maps.GetMapTemplateForLevel(2)));
    EXPECT_EQ(scene.Main().GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(static_cast<int>(scene.Main().StandingProps().size()),
              LevelConfig().Game.GetLevelConfigurationDetailedByLevel(2).TotalObstacleCount());
    EXPECT_TRUE(StartsWith(scene.Preview().Object().Name(), maps.GetBonusMapTemplateForLevel(2)));
    EXPECT_NEAR(scene.Preview().Map().startPoint->Position().z,
                scene.Main().Map().endPoint->Position().z + MapFlow::kPreviewGap, 1e-4);
    EXPECT_EQ(scene.hole->standsOn, scene.Main().Map().levelTransitionStartPoint);
    EXPECT_EQ(scene.manager->CurrentMap, &scene.Main().Map());
    // The old maps are gone: exactly two maps live.
    EXPECT_EQ(scene.world.FindObjectsOfType<MapController>().size(), 2u);
    EXPECT_NE(&scene.Main().Object(), oldMain);

    // The special offer follows a second of real time later.
    EXPECT_EQ(scene.services.calls.specialOffer, 0);
    scene.Frames(55);
    EXPECT_EQ(scene.services.calls.specialOffer, 1);

    // The first tap starts play.
    scene.manager->StartPlay();
    EXPECT_EQ(scene.hole->resetsForPlaying, 1);
    EXPECT_EQ(scene.services.calls.mainScreen, 1);
}

// With bonus levels off an even level goes on to the next normal level; with them on it goes to the
// bonus map, keeps its number, and the level after the bonus follows.
TEST(LevelFlow, EvenLevelEnd) {
    {
        LevelScene scene;
        scene.temporal.levelToLoad = 2;
        scene.Start(false);
        scene.FinishLevel(true);
        EXPECT_EQ(scene.runtime->Level.Value(), 3);
        EXPECT_FALSE(scene.manager->IsBonusLevel());
        EXPECT_FALSE(scene.data.User.IsBonusLevel);
        EXPECT_EQ(scene.services.calls.bonusMainPreview, 0);
    }
    LevelScene scene;
    scene.temporal.levelToLoad = 2;
    scene.Start(true);
    scene.FinishLevel(true);
    const MapConfig& maps = LevelConfig().Map;
    EXPECT_EQ(scene.runtime->Level.Value(), 2);
    EXPECT_TRUE(scene.manager->IsBonusLevel());
    EXPECT_TRUE(scene.data.User.IsBonusLevel);
    EXPECT_EQ(scene.temporal.levelToLoad, 3);
    EXPECT_TRUE(StartsWith(scene.Main().Object().Name(), maps.GetBonusMapTemplateForLevel(2)));
    EXPECT_TRUE(scene.Main().StandingProps().empty());
    EXPECT_TRUE(StartsWith(scene.Preview().Object().Name(), maps.GetMapTemplateForLevel(3)));
    EXPECT_EQ(scene.services.calls.bonusMainPreview, 1);
    // The preview: camera out, camera back, then the initial screen with the bonus guide.
    scene.Frames(260);  // 0.5 + 1 + 2.5 + 1 seconds
    EXPECT_EQ(scene.services.calls.bonusCamera, 2);
    EXPECT_EQ(scene.services.calls.initialScreenWithBonusGuide, 1);
    // Quitting during the bonus level restarts at the level after it.
    scene.manager->SaveTemporalProgress();
    EXPECT_TRUE(scene.temporal.loadCompleteNewLevel);
    EXPECT_EQ(scene.temporal.levelToLoad, 3);
    // The bonus level ends without selling; level 3 follows.
    const int sales = scene.hole->sales;
    scene.FinishLevel(false);
    EXPECT_EQ(scene.hole->sales, sales);
    EXPECT_EQ(scene.runtime->Level.Value(), 3);
    EXPECT_FALSE(scene.manager->IsBonusLevel());
    EXPECT_FALSE(scene.data.User.IsBonusLevel);
}

}  // namespace
}  // namespace sinkhole::testing
