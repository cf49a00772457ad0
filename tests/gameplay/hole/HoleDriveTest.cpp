// HoleDriveTest.cpp: the hole driven through the first level's full layout: what it swallows and that nothing
// is lost.
#include <gtest/gtest.h>

#include "HoleFixture.h"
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

    int swallowed = 0;
    for (const ObstacleBehavior* prop : props.GetComponentsInChildren<ObstacleBehavior>()) {
        const float y = prop->GetTransform().Position().y;
        if (w.hole.mouth->WasSwallowed(prop->Object())) {
            ++swallowed;
            EXPECT_LT(y, -1.0f);
            EXPECT_NE(prop->itemTier, ItemTier::TIER3) << prop->Object().Name() << " fits no upgrade-0 hole";
        } else {
            EXPECT_GT(y, -0.6f) << prop->Object().Name() << " sank into the map";
        }
    }
    EXPECT_GT(swallowed, 0);
    EXPECT_EQ(keeper.Rescued(), 0);
}

}  // namespace
}  // namespace sinkhole
