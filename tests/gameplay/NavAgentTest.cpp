// NavAgentTest.cpp: the navigation wrapper's arrival, its snap onto a target, a moving target and idling.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "gameplay/NavMeshAgent.h"
#include "gameplay/QFNavMeshAgent.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

struct NavWorld {
    World world;
    NavMeshAgent* agent = nullptr;
    QFNavMeshAgent* nav = nullptr;
    Transform* target = nullptr;
    NavWorld() {
        GameObject& walker = world.CreateObject("Walker");
        agent = &walker.AddComponent<NavMeshAgent>();
        agent->speed = 2.0f;
        agent->stoppingDistance = 1.0f;
        nav = &walker.AddComponent<QFNavMeshAgent>();
        target = &world.CreateObject("Target").GetTransform();
        target->SetPosition({6.0f, 0.0f, 0.0f});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Update(0.02, 0.02);
    }
    float Gap() const { return glm::distance(agent->GetTransform().Position(), target->Position()); }
};

// Without the snap it stops at its own stopping distance; with it, 0.1 from the target, and the recorded
// distance comes back on arrival. The callback runs once, and a later GoTo drops an earlier one's callback.
TEST(NavAgent, GoToArrivesOnceAtTheStoppingDistanceOrSnapsOntoTheTarget) {
    for (const bool snap : {false, true}) {
        SCOPED_TRACE(snap);
        NavWorld w;
        int arrived = 0;
        int dropped = 0;
        w.nav->GoTo(*w.target, [&dropped] { ++dropped; });
        w.nav->GoTo(
            *w.target, [&arrived] { ++arrived; }, snap);
        EXPECT_FLOAT_EQ(w.agent->stoppingDistance, snap ? QFNavMeshAgent::kSnapDistance : 1.0f);
        w.Frames(60);
        EXPECT_FLOAT_EQ(w.nav->Speed(), 2.0f);
        w.Frames(200);
        EXPECT_EQ(arrived, 1);
        EXPECT_EQ(dropped, 0);
        EXPECT_NEAR(w.Gap(), snap ? QFNavMeshAgent::kSnapDistance : 1.0f, 1e-3f);
        EXPECT_FLOAT_EQ(w.agent->stoppingDistance, 1.0f);
        EXPECT_EQ(w.nav->Target(), nullptr);
    }
}

// A moving target is followed; an agent that disables itself when idle stands still after arriving.
TEST(NavAgent, FollowsAMovingTargetAndIdlesDisabled) {
    NavWorld w;
    w.nav->movingTarget = true;
    w.nav->disableAgentWhenIdle = true;
    int arrived = 0;
    w.nav->GoTo(*w.target, [&arrived] { ++arrived; });
    w.Frames(50);
    w.target->SetPosition({0.0f, 0.0f, 8.0f});
    w.Frames(400);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(w.Gap(), 1.0f, 1e-3f);
    EXPECT_FALSE(w.agent->agentEnabled);
    const glm::vec3 at = w.agent->GetTransform().Position();
    w.target->SetPosition({-5.0f, 0.0f, 0.0f});
    w.Frames(50);
    EXPECT_EQ(w.agent->GetTransform().Position(), at);
}

}  // namespace
}  // namespace sinkhole
