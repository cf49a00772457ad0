// QueryTest.cpp: raycasts and overlap queries with layer masks and triggers.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestContext.h"

namespace sinkhole::physics::testing {
namespace {

// Runs raycasts and overlap queries against one fixed scene laid out along the z axis. The near
// box covers z from 1.5 to 2.5, the far box 5.5 to 6.5 and the trigger 0.8 to 1.2, so each
// expected hit or count follows from these spans. Each test builds its own scene, and with static
// bodies and no call to Step nothing moves between queries.
struct QueryScene : PhysicsTestContext {
    QueryScene() {
        world.SetGravity(glm::vec3(0.0f));
        near = CreateBox(glm::vec3(0.0f, 0.0f, 2.0f), glm::vec3(0.5f), BodyType::Static, /*layer=*/1);
        far = CreateBox(glm::vec3(0.0f, 0.0f, 6.0f), glm::vec3(0.5f), BodyType::Static, /*layer=*/2);
        trigger = CreateTrigger(glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.2f));
    }
    BodyId near;
    BodyId far;
    BodyId trigger;
};

TEST(Queries, RaycastFindsTheNearestBodyTheFilterAllows) {
    QueryScene s;
    struct Case {
        QueryFilter filter;
        float maxDistance;
        BodyId expected;  // invalid: no hit
    };
    const Case cases[] = {
        {QueryFilter{}, 100.0f, s.near},
        {QueryFilter{LayerBit(2)}, 100.0f, s.far},
        {QueryFilter{kAllLayers, true}, 100.0f, s.trigger},
        {QueryFilter{kAllLayers, false, s.near}, 100.0f, s.far},
        {QueryFilter{}, 1.0f, BodyId{}},
    };
    for (const Case& c : cases) {
        // The direction has length 3 on purpose: distances must still come out in world units,
        // equal to the hit's z. With a limit of 1.0 the ray stops short of the near face at 1.5.
        auto hit = s.world.Raycast(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 3.0f), c.maxDistance, c.filter);
        ASSERT_EQ(hit.has_value(), c.expected.Valid());
        if (!hit) continue;
        EXPECT_EQ(hit->body, c.expected);
        EXPECT_NEAR(hit->distance, hit->point.z, 1e-4f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    }
    EXPECT_NEAR(s.world.Raycast(glm::vec3(0.0f), glm::vec3(0, 0, 1), 100.0f)->distance, 1.5f, 1e-4f);
    EXPECT_FALSE(s.world.Raycast(glm::vec3(0.0f), glm::vec3(0.0f), 100.0f).has_value());
}

TEST(Queries, OverlapsListTouchedBodiesInSlotOrder) {
    QueryScene s;
    std::vector<BodyId> found;
    // The sphere reaches from z = 2 to 6 and so cuts into both boxes; with radius 1 it covers 3 to
    // 5 and falls in the gap.
    EXPECT_EQ(s.world.OverlapSphere(glm::vec3(0.0f, 0.0f, 4.0f), 2.0f, found), 2);
    EXPECT_EQ(found, (std::vector<BodyId>{s.near, s.far}));
    EXPECT_EQ(s.world.OverlapSphere(glm::vec3(0.0f, 0.0f, 4.0f), 1.0f, found), 0);
    EXPECT_EQ(s.world.OverlapBox(glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.6f), glm::quat(1, 0, 0, 0), found,
                                 QueryFilter{kAllLayers, true}),
              2);
    // The trigger is nearer the origin but was created last, so it comes second. The list holds
    // this call's results alone, not those of earlier calls.
    EXPECT_EQ(found, (std::vector<BodyId>{s.near, s.trigger}));
    s.world.SetEnabled(s.near, false);
    EXPECT_EQ(s.world.OverlapSphere(glm::vec3(0.0f, 0.0f, 2.0f), 1.0f, found), 0);
}

}  // namespace
}  // namespace sinkhole::physics::testing
