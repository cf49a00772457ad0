// HoleDriveTest.cpp: the hole driven through the first level's full layout: what it swallows and that nothing
// is lost.
#include <gtest/gtest.h>

#include "HoleFixture.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/hole/PropKeeper.h"

namespace sinkhole {
namespace {

TEST(HoleDrive, AtUpgradeZeroASweepOfTheFirstLevelSwallowsOnlySmallPropsAndLosesNone) {
    testing::HoleWorld w;
    const MapConfig& maps = testing::ShippedConfig().Map;
    w.builder.SpawnLayout(*w.map, maps.mapObstacleTemplates[0]);
    GameObject& props = w.map->obstacleHolderTransform->Object();
    hole_layers::MarkCollectibles(props);
    w.Steps(1);  // every body is in the world
    HoleDetection::IgnoreRimForCollectibles(props, *w.hole.rim);
    PropKeeper& keeper = w.map->Object().AddComponent<PropKeeper>();
    keeper.mouth = w.hole.mouth;
    keeper.Track(props);
    w.hole.behavior->ResetForPlaying();

    // Up the middle of the map, across, and back down the other side.
    const struct {
        float x, y;
        int steps;
    } legs[] = {{0, 1, 200}, {1, 0, 100}, {0, -1, 150}, {-1, 0, 200}, {0, 1, 150}};
    for (const auto& leg : legs) {
        w.Steer(leg.x, leg.y);
        w.Steps(leg.steps);
    }
    w.Steer(0, 0);
    w.Steps(100);

    // What went through the mouth now lies in the holder; what did not still stands on the map.
    for (const ObstacleBehavior* prop : props.GetComponentsInChildren<ObstacleBehavior>())
        EXPECT_GT(prop->GetTransform().Position().y, -0.6f) << prop->Object().Name() << " sank into the map";
    const auto& held = w.hole.holder->ConsumedObstacles;
    EXPECT_GT(held.size(), 0u);
    for (const Ref<GameObject>& prop : held) {
        ASSERT_NE(prop.Get(), nullptr);
        EXPECT_TRUE(w.hole.mouth->WasSwallowed(*prop));
        EXPECT_NE(prop->GetComponent<ObstacleBehavior>()->itemTier, ItemTier::TIER3)
            << prop->Name() << " fits no upgrade-0 hole";
    }
    EXPECT_EQ(keeper.Rescued(), 0);
    EXPECT_TRUE(w.ledger.Check().empty());
}

}  // namespace
}  // namespace sinkhole
