// LevelEndTest.cpp: a whole layout swallowed on a real map brings progress to 1, and the last end-of-level
// prop ends the level, once.
#include <gtest/gtest.h>

#include "HoleFixture.h"
#include "base/config/GameConfig.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/EndgameObstacleBehavior.h"
#include "gameplay/EndgameObstacleGroup.h"
#include "gameplay/ObstacleBehavior.h"
#include "platform/runtime/TemplateLibrary.h"

namespace sinkhole {
namespace {

// Parks the hole on each body in turn until it is gone from `done`'s view or 120 steps pass.
template <class Bodies, class Gone>
void SwallowEach(testing::HoleWorld& w, const Bodies& bodies, Gone gone) {
    for (const auto& ref : bodies) {
        GameObject* body = ref.Get();
        if (body == nullptr || gone(*body)) continue;
        const glm::vec3 at = body->GetTransform().Position();
        w.hole.behavior->GetTransform().SetPosition(glm::vec3(at.x, 0.0f, at.z));
        for (int i = 0; i < 120 && !gone(*body); ++i) w.Steps(1);
    }
}

TEST(LevelProgress, SwallowingEveryPropOfTheFirstLayoutBringsProgressToOne) {
    testing::HoleWorld w;
    const ConfigManager& config = testing::ShippedConfig();
    w.builder.SpawnLayout(*w.map, config.Map.mapObstacleTemplates[0]);
    GameObject& layout = w.map->obstacleHolderTransform->Object();
    hole_layers::MarkCollectibles(layout);
    w.runtime.ScaleLevel.Set(25);  // everything fits
    w.runtime.CapacityBuffCounter.Set(100);  // the lid stays open
    // A hole that big reaches the pads from far off (its mover is as wide as its rim): no selling here.
    w.map->sellingPad->Object().SetActive(false);
    w.map->upgradePad->Object().SetActive(false);
    w.Steps(1);
    w.hole.behavior->ResetForPlaying();

    std::vector<Ref<GameObject>> props;
    int units = 0;
    for (ObstacleBehavior* prop : layout.GetComponentsInChildren<ObstacleBehavior>()) {
        props.emplace_back(&prop->Object());
        units += prop->Units();
    }
    ASSERT_GT(props.size(), 10u);
    SwallowEach(w, props, [](GameObject& p) { return p.GetComponent<ObstacleBehavior>()->IsCollected(); });
    w.Steps(50);

    EXPECT_EQ(w.hole.holder->HeldCount(), static_cast<int>(props.size()));
    EXPECT_EQ(w.hole.holder->consumedObstacleCount.Value(), units);
    EXPECT_NEAR(w.runtime.LevelProgressPercentage.Value(), 1.0f, 1e-5f);
    EXPECT_TRUE(w.ledger.Check().empty());
}

TEST(LevelEnd, TheLastEndOfLevelPropEndsPlayAndAsksForTheVictoryScreenOnce) {
    testing::HoleWorld w;
    int ends = 0;
    bool bonus = true;
    int leftAtEnd = -1;
    EndgameObstacleGroup* watched = nullptr;
    w.context.showLevelEnd = [&](bool bonusLevel) {
        ++ends;
        bonus = bonusLevel;
        leftAtEnd = watched->obstacleCount;
    };
    const std::string& name = testing::ShippedConfig().Game.endgameObstacles;
    GameObject& groupObject =
        w.world.Instantiate(*w.world.Templates().Find(name), w.map->levelTransitionEndPoint);
    groupObject.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    auto& group = *groupObject.GetComponent<EndgameObstacleGroup>();
    group.Init(false);
    watched = &group;
    w.Steps(1);
    w.hole.behavior->ResetForPlaying();

    std::vector<Ref<GameObject>> trophies;
    for (EndgameObstacleBehavior* prop : groupObject.GetComponentsInChildren<EndgameObstacleBehavior>())
        trophies.emplace_back(&prop->Object());
    ASSERT_EQ(group.obstacleCount, static_cast<int>(trophies.size()));
    SwallowEach(w, trophies, [&](GameObject& p) {
        if (group.obstacleCount > 0) {
            EXPECT_TRUE(w.hole.behavior->IsPlaying()) << group.obstacleCount << " left";
        }
        return p.GetComponent<EndgameObstacleBehavior>()->IsCollected();
    });
    EXPECT_EQ(group.obstacleCount, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(leftAtEnd, 0) << "the level ended before its last prop";
    EXPECT_FALSE(bonus);
    EXPECT_FALSE(w.hole.behavior->IsPlaying());

    group.ObstacleCollected();  // a stray report after the end
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace sinkhole
