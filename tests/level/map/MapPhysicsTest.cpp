// MapPhysicsTest.cpp: built maps with real physics: every prop settles on the ground and falls asleep.
#include <gtest/gtest.h>

#include "gameplay/MapController.h"
#include "gameplay/ObstacleBehavior.h"
#include "level/map/MapFixture.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace sinkhole {
namespace {

// Lets the physics run on each shipped level and compares where its props end up with where the
// layout put them. Each level gets a fresh world, so nothing carries over from the one before. The
// start positions must be recorded before the first step, and they share their index with the
// props.
TEST(MapPhysics, PropsOfEveryLevelSettleAndSleepWithinFourSeconds) {
    const MapConfig& maps = testing::ShippedConfig().Map;
    for (std::size_t level = 0; level < maps.mapTemplates.size(); ++level) {
        SCOPED_TRACE(maps.mapTemplates[level]);
        testing::MapWorld w;
        MapController& map = w.builder.BuildMap(maps.mapTemplates[level]);
        w.builder.SpawnLayout(map, maps.mapObstacleTemplates[level]);
        const auto props = map.Object().GetComponentsInChildren<ObstacleBehavior>();
        std::vector<glm::vec3> placed;
        for (const ObstacleBehavior* prop : props) placed.push_back(prop->GetTransform().Position());

        // 200 steps of 0.02 seconds make the four seconds.
        for (int step = 0; step < 200; ++step) w.world.FixedStep(0.02);

        int awake = 0;
        for (std::size_t i = 0; i < props.size(); ++i) {
            const glm::vec3 now = props[i]->GetTransform().Position();
            EXPECT_GT(now.y, -0.05f) << "prop " << i << " sank into the ground";
            EXPECT_LT(now.y, 0.3f) << "prop " << i << " was thrown up";
            // Height is left out here, as the two checks above cover it; this is drift along the
            // ground.
            EXPECT_LT(glm::length(glm::vec2(now.x - placed[i].x, now.z - placed[i].z)), 0.25f)
                << "prop " << i << " slid away";
            // An up vector with y above 0.95 allows a lean of about 18 degrees.
            EXPECT_GT(props[i]->GetTransform().Up().y, 0.95f) << "prop " << i << " toppled";
            // Sleepers are counted over the whole level, so a failure reports how many props still
            // move.
            awake += props[i]->GetComponent<Rigidbody>()->IsSleeping() ? 0 : 1;
        }
        EXPECT_EQ(awake, 0);
    }
}

}  // namespace
}  // namespace sinkhole
