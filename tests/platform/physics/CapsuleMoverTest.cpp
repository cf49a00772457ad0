// CapsuleMoverTest.cpp: the capsule mover sliding along walls, crossing triggers and meeting props by layer.
#include <gtest/gtest.h>

#include "platform/physics/CapsuleMover.h"
#include "platform/physics/PhysicsTestContext.h"

namespace sinkhole::physics::testing {
namespace {

constexpr int kMoverLayer = 1;

struct MoverScene : PhysicsTestContext {
    MoverScene() {
        CreateFloor();
        // A wall whose face is at x = 2, long along z.
        wall = CreateBox(glm::vec3(2.5f, 1.0f, 0.0f), glm::vec3(0.5f, 1.0f, 10.0f), BodyType::Static);
        MoverDesc d;
        d.position = glm::vec3(0.0f, 1.0f, 0.0f);  // standing on the floor
        d.layer = kMoverLayer;
        d.tag = "Player";
        mover = std::make_unique<CapsuleMover>(world, d);
    }
    // Moves in equal parts, one fixed step after each, as the game moves the hole every frame.
    void Walk(glm::vec3 total, int parts) {
        for (int i = 0; i < parts; ++i) {
            mover->Move(total / static_cast<float>(parts));
            world.Step();
        }
    }
    BodyId wall;
    std::unique_ptr<CapsuleMover> mover;
};

TEST(CapsuleMover, SlidesAlongAWallInsteadOfEnteringIt) {
    MoverScene s;
    s.Walk(glm::vec3(3.0f, 0.0f, 3.0f), 10);
    glm::vec3 p = s.mover->Position();
    EXPECT_NEAR(p.x, 1.5f, 0.03f);  // the wall face minus the radius
    EXPECT_LE(p.x, 1.5f);
    EXPECT_NEAR(p.z, 3.0f, 0.05f);  // the part along the wall is kept
    EXPECT_NEAR(p.y, 1.0f, 1e-4f);  // the floor under it stopped nothing

    MoveResult blocked = s.mover->Move(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(blocked.blocked);
    EXPECT_NEAR(glm::length(blocked.moved), 0.0f, 0.02f);
}

TEST(CapsuleMover, RadiusChangesWhereItStops) {
    MoverScene s;
    s.mover->SetRadius(1.0f);
    EXPECT_FLOAT_EQ(s.mover->Radius(), 1.0f);
    s.Walk(glm::vec3(3.0f, 0.0f, 0.0f), 10);
    EXPECT_NEAR(s.mover->Position().x, 1.0f, 0.03f);
}

TEST(CapsuleMover, PassesThroughAWallItIgnores) {
    MoverScene s;
    s.world.SetPairIgnored(s.mover->Body(), s.wall, true);
    s.Walk(glm::vec3(5.0f, 0.0f, 0.0f), 10);
    EXPECT_NEAR(s.mover->Position().x, 5.0f, 1e-4f);
}

TEST(CapsuleMover, PassesOverATriggerEnteringAndLeavingOnce) {
    MoverScene s;
    BodyId pad = s.CreateTrigger(glm::vec3(0.0f, 0.05f, 3.0f), glm::vec3(1.0f, 0.05f, 1.0f));
    s.Walk(glm::vec3(0.0f, 0.0f, 6.0f), 30);
    EXPECT_NEAR(s.mover->Position().z, 6.0f, 1e-4f);
    EXPECT_EQ(s.listener.Count(kEnter, pad, s.mover->Body()), 1);
    EXPECT_EQ(s.listener.Count(kExit, pad, s.mover->Body()), 1);
    EXPECT_EQ(s.world.Tag(s.mover->Body()), "Player");
}

TEST(CapsuleMover, MeetsPropsOnlyWhenLayersSaySo) {
    for (bool layersMeet : {false, true}) {
        MoverScene s;
        BodyId prop =
            s.CreateBox(glm::vec3(0.0f, 1.0f, -3.0f), glm::vec3(0.5f), BodyType::Dynamic, /*layer=*/2);
        s.world.SetLayersCollide(kMoverLayer, 2, layersMeet);
        s.Simulate(40);
        float before = s.world.Position(prop).z;
        s.Walk(glm::vec3(0.0f, 0.0f, -6.0f), 60);
        // The prop never stops the mover...
        EXPECT_NEAR(s.mover->Position().z, -6.0f, 1e-4f) << layersMeet;
        // ...and is pushed out of the way only when the layers meet.
        float moved = std::abs(s.world.Position(prop).z - before) + std::abs(s.world.Position(prop).x);
        if (layersMeet) {
            EXPECT_GT(moved, 0.3f);
        } else {
            EXPECT_LT(moved, 0.01f);
        }
    }
}

}  // namespace
}  // namespace sinkhole::physics::testing
