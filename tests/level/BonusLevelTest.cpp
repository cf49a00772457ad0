// BonusLevelTest.cpp: the bonus level in the level flow: its map by level, the chase started by the first
// tap, its end, and what a save during it writes.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "gameplay/EndgameObstacleGroup.h"
#include "gameplay/MapController.h"
#include "gameplay/MobBehavior.h"
#include "gameplay/MobController.h"
#include "level/BonusLevelMapController.h"
#include "platform/physics/Collider.h"

namespace sinkhole::testing {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

BonusLevelMapController* Bonus(LevelScene& scene) {
    return dynamic_cast<BonusLevelMapController*>(&scene.Main());
}

// Finishing an even level lands on its bonus map: one per group of three levels, wrapping over the list.
TEST(BonusLevel, EvenLevelsGoToTheBonusMapOfTheirGroupOfThree) {
    const auto& list = LevelConfig().Map.bonusMapTemplates;
    for (const auto& [level, index] : {std::pair{2, 0}, std::pair{4, 1}, std::pair{6, 1}, std::pair{8, 2}}) {
        SCOPED_TRACE(level);
        LevelScene scene;
        scene.temporal.levelToLoad = level;
        scene.Start();
        EXPECT_TRUE(
            StartsWith(scene.Preview().Object().Name(), list[static_cast<std::size_t>(index) % list.size()]));
        scene.FinishLevel(true);
        ASSERT_NE(Bonus(scene), nullptr);
        EXPECT_TRUE(
            StartsWith(scene.Main().Object().Name(), list[static_cast<std::size_t>(index) % list.size()]));
        EXPECT_EQ(scene.runtime->Level.Value(), level);
        ASSERT_NE(Bonus(scene)->mobController, nullptr);
        EXPECT_EQ(Bonus(scene)->mobController->WhyNotPlayable(), "");
    }
}

// The preview places the creatures; the first tap (no countdown in this scene) makes the hole playable and
// starts the chase, a second tap changes nothing; the chase's end places end-of-level props marked as a
// bonus level's, and finishing them leads to level 3.
TEST(BonusLevel, TheFirstTapStartsTheChaseWhoseEndLeadsToTheNextLevel) {
    LevelScene scene;
    scene.temporal.levelToLoad = 2;
    scene.Start();
    scene.FinishLevel(true);
    BonusLevelMapController* bonus = Bonus(scene);
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(bonus->bonusLevelIndicator, nullptr);
    EXPECT_TRUE(bonus->bonusLevelIndicator->ActiveInHierarchy());
    scene.Frames(260);  // the preview sequence, with the creatures placed in its middle
    EXPECT_FALSE(bonus->bonusLevelIndicator->ActiveInHierarchy());
    MobController& stage = *bonus->mobController;
    EXPECT_EQ(stage.mobList.size(), 20u);
    EXPECT_FALSE(stage.Started());

    const int resets = scene.hole->resetsForPlaying;
    scene.manager->StartPlay();
    scene.manager->StartPlay();
    EXPECT_EQ(scene.hole->resetsForPlaying, resets + 1);
    EXPECT_EQ(scene.services.calls.mainScreen, 0);  // the bonus screen, not the main screen
    EXPECT_TRUE(stage.Started());

    GameObject& mover = scene.world.CreateObject("Mover");
    Collider& touch = mover.AddComponent<Collider>();
    for (const auto& ref : stage.mobList) {
        if (MobBehavior* mob = ref.Get()) mob->OnTriggerEnter(touch);
    }
    EXPECT_TRUE(stage.Over());
    EXPECT_FLOAT_EQ(scene.runtime->LevelProgressPercentage.Value(), MobController::kEndProgress);
    GameObject* group = scene.Main().EndgameGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->GetComponent<EndgameObstacleGroup>()->isBonusLevel);

    scene.FinishLevel(false);
    EXPECT_EQ(scene.runtime->Level.Value(), 3);
    EXPECT_EQ(Bonus(scene), nullptr);
    EXPECT_FALSE(scene.data.User.IsBonusLevel);
}

// Leaving during the chase restarts at level 3 with the money the bonus level began with (what the chase
// earned is lost); leaving once its reward was taken keeps the reward. Either way the saved bonus flag
// starts no bonus level: the next launch plays level 3 with the flag cleared.
TEST(BonusLevel, ARestartAfterABonusLevelSaveStartsTheNextLevel) {
    for (const bool rewardTaken : {false, true}) {
        SCOPED_TRACE(rewardTaken);
        LevelScene first;
        first.temporal.levelToLoad = 2;
        first.Start();
        first.runtime->Money.Set(400.0);
        first.FinishLevel(true);
        ASSERT_NE(Bonus(first), nullptr);
        first.manager->StartPlay();
        first.runtime->Money.Set(first.runtime->Money.Value() + 250.0);  // spout money in the chase
        double expected = 400.0;
        if (rewardTaken) {
            first.runtime->Money.Set(first.runtime->Money.Value() + 90.0);
            first.manager->EndCurrentLevel(false);  // the reward screen's continue; the walk has begun
            expected = 740.0;
        } else {
            first.manager->SaveTemporalProgress();
        }
        EXPECT_TRUE(first.data.User.IsBonusLevel);

        LevelScene again;
        again.temporal = first.temporal;
        again.data.User.IsBonusLevel = true;
        again.Start();
        EXPECT_EQ(again.runtime->Level.Value(), 3);
        EXPECT_DOUBLE_EQ(again.runtime->Money.Value(), expected);
        EXPECT_FALSE(again.manager->IsBonusLevel());
        EXPECT_FALSE(again.data.User.IsBonusLevel);
        EXPECT_EQ(Bonus(again), nullptr);
        again.runtime->LevelProgressPercentage.Set(1.0f);
        again.FinishLevel(false);  // level 3 is odd: on to level 4
        EXPECT_EQ(again.runtime->Level.Value(), 4);
        EXPECT_FALSE(again.manager->IsBonusLevel());
    }
}

}  // namespace
}  // namespace sinkhole::testing
