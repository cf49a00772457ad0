// HoleBehaviorTest.cpp: statistics from the curves and buffs, the visual size, and the capacity check with
// its lid.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "HoleFixture.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/hole/HoleCover.h"
#include "platform/core/Require.h"
#include "platform/physics/CharacterMover.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole {
namespace {

const GameConfig& Config() {
    return testing::ShippedConfig().Game;
}

TEST(HoleBehavior, StatisticsFollowTheirCurvesAndBuffs) {
    struct Case {
        int level;
        bool buffed;
    };
    for (const Case c : {Case{0, false}, Case{3, false}, Case{7, false}, Case{4, true}, Case{0, true}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.buffed ? " buffed" : ""));
        testing::HoleWorld w;
        w.runtime.ScaleLevel.Set(c.level);
        w.runtime.SpeedLevel.Set(c.level);
        w.runtime.CapacityLevel.Set(c.level);
        const int buff = c.buffed ? 30 : 0;
        w.runtime.ScaleBuffCounter.Set(buff);
        w.runtime.SpeedBuffCounter.Set(buff);
        w.runtime.CapacityBuffCounter.Set(buff);
        w.hole.behavior->ResetForPlaying();

        const float factor = c.buffed ? 2.0f : 1.0f;
        const float scale = Config().GetPlayerScaleByLevel(c.level) * factor;
        EXPECT_FLOAT_EQ(w.hole.behavior->Scale(), scale);
        EXPECT_FLOAT_EQ(w.hole.behavior->Speed(), Config().GetPlayerSpeedByLevel(c.level) * factor);
        EXPECT_EQ(w.hole.behavior->Capacity(),
                  c.buffed ? 999 : static_cast<int>(Config().GetPlayerCapacityByLevel(c.level)));
        // The visual size: scaler, mover and camera all follow the scale.
        EXPECT_EQ(w.hole.behavior->holeScaler->LocalScale(), glm::vec3(scale));
        EXPECT_FLOAT_EQ(w.hole.behavior->GetComponent<CharacterMover>()->Radius(), 0.5f * scale);
        EXPECT_FLOAT_EQ(w.camera.FollowDistance(), 7.5f * scale);
    }
}

TEST(HoleBehavior, CapacityTruncatesTheCurveValue) {
    GameConfig config = Config();
    config.playerCapacityCurve = tween::Curve::Linear(0, 24.9f, 10, 24.9f);
    testing::HoleWorld w;
    w.hole.behavior->Init(w.runtime, config);
    w.hole.behavior->ResetForPlaying();
    EXPECT_EQ(w.hole.behavior->Capacity(), 24);
}

TEST(HoleBehavior, UpgradesWhileNotPlayingWaitForPlayToBegin) {
    testing::HoleWorld w;
    w.Steps(1);  // started: subscribed to the levels
    const float scale = w.hole.behavior->Scale();
    const float speed = w.hole.behavior->Speed();
    const int capacity = w.hole.behavior->Capacity();
    w.runtime.ScaleLevel.Set(5);
    w.runtime.SpeedLevel.Set(5);
    w.runtime.CapacityLevel.Set(5);
    EXPECT_EQ(w.hole.behavior->Scale(), scale);
    EXPECT_EQ(w.hole.behavior->Speed(), speed);
    EXPECT_EQ(w.hole.behavior->Capacity(), capacity);

    w.hole.behavior->ResetForPlaying();
    EXPECT_FLOAT_EQ(w.hole.behavior->Scale(), Config().GetPlayerScaleByLevel(5));
    // While playing, an upgrade takes effect at once.
    w.runtime.SpeedLevel.Set(6);
    EXPECT_FLOAT_EQ(w.hole.behavior->Speed(), Config().GetPlayerSpeedByLevel(6));
    w.hole.behavior->CleanupForNewMapTransition();
    w.runtime.SpeedLevel.Set(9);
    EXPECT_FLOAT_EQ(w.hole.behavior->Speed(), Config().GetPlayerSpeedByLevel(6));
}

TEST(HoleBehavior, FullHoleClosesItsLidAndTheCapacityBuffEndingFillsItAtOnce) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    w.runtime.CapacityBuffCounter.Set(5);
    w.Steps(1);
    hole.ResetForPlaying();
    ASSERT_EQ(hole.Capacity(), 999);
    const int curve = static_cast<int>(Config().GetPlayerCapacityByLevel(0));
    w.hole.holder->consumedObstacleCount.Set(curve + 2);  // a tier-3 prop can pass the capacity
    EXPECT_FALSE(hole.IsFull());
    EXPECT_TRUE(w.hole.lid->IsOpen());

    w.runtime.CapacityBuffCounter.Set(0);
    hole.RecalculateHoleCapacityWithRuntimeData();
    EXPECT_EQ(hole.Capacity(), curve);
    EXPECT_TRUE(hole.IsFull());
    EXPECT_FALSE(w.hole.lid->IsOpen());

    // Selling empties it: not full, the lid opens; filling it again closes it again.
    w.hole.holder->consumedObstacleCount.Set(0);
    EXPECT_FALSE(hole.IsFull());
    EXPECT_TRUE(w.hole.lid->IsOpen());
    w.hole.holder->consumedObstacleCount.Set(curve);
    EXPECT_TRUE(hole.IsFull());
    EXPECT_FALSE(w.hole.lid->IsOpen());
}

TEST(HoleBehavior, WhileSellingTheLidStaysOpenAndClosesOnLeavingIfStillFull) {
    testing::HoleWorld w;
    HoleBehavior& hole = *w.hole.behavior;
    w.Steps(1);
    hole.ResetForPlaying();
    hole.EnterSellingSite(true);
    w.hole.lid->IsSelling = true;
    w.hole.holder->consumedObstacleCount.Set(hole.Capacity());
    EXPECT_TRUE(hole.IsFull());
    EXPECT_TRUE(w.hole.lid->IsOpen());
    hole.EnterSellingSite(false);
    EXPECT_FALSE(w.hole.lid->IsOpen());
}

TEST(HoleCover, SlidesBetweenItsAnchorsOverTheTransitionTime) {
    testing::HoleWorld w;
    HoleCover& lid = *w.hole.lid;
    const glm::vec3 open = lid.holeCoverOpenTransform->LocalPosition();
    const glm::vec3 closed = lid.holeCoverCloseTransform->LocalPosition();
    w.Steps(1);  // started: the first capacity check has run
    EXPECT_EQ(lid.GetTransform().LocalPosition(), open);
    lid.Open(false);
    w.Steps(10);  // 0.2 s of 0.5 s: on its way
    const glm::vec3 midway = lid.GetTransform().LocalPosition();
    EXPECT_NE(midway, open);
    EXPECT_NE(midway, closed);
    // Opening now finishes the closing slide first, then heads back.
    lid.Open(true);
    EXPECT_EQ(lid.GetTransform().LocalPosition(), closed);
    w.Steps(30);
    EXPECT_EQ(lid.GetTransform().LocalPosition(), open);
}

// A full hole must look shut: the lid is drawn while closed, inside the opening and below the ground (so
// the ground hides it on its way), and hidden again once it has slid open.
TEST(HoleCover, TheBuiltLidIsSeenWhileShutInsideTheOpeningBelowTheGround) {
    testing::HoleWorld w;
    HoleCover& lid = *w.hole.lid;
    auto* renderer = lid.GetComponent<scene::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(lid.holeCoverMeshRenderer, renderer);
    w.Steps(1);
    EXPECT_FALSE(renderer->Visible());
    lid.Open(false);
    w.Steps(30);
    EXPECT_TRUE(renderer->Visible());
    const scene::MeshShape& disc = renderer->Shape();
    EXPECT_LT(disc.radius, HoleShape::kMouthRadius);
    for (const Transform* at : {lid.holeCoverOpenTransform, lid.holeCoverCloseTransform})
        EXPECT_LT(at->LocalPosition().y + disc.height * 0.5f, 0.0f);
    lid.Open(true);
    w.Steps(30);
    EXPECT_FALSE(renderer->Visible());
}

TEST(HoleCover, AClosedLidHoldsUpWhatWouldFall) {
    testing::HoleWorld w;
    w.Steps(1);
    w.hole.behavior->ResetForPlaying();
    w.hole.lid->Open(false);
    w.Steps(30);
    GameObject& prop = w.Prop("traffic_cone", w.HolePosition());
    w.Steps(100);
    EXPECT_GT(prop.GetTransform().Position().y, -0.5f);
}

// A hole or holder put together without what it needs says so when it starts, naming who needs what,
// instead of playing on with less behaviour.
TEST(HoleWiring, APieceMissingWhatItCannotPlayWithoutNamesItAtTheStart) {
    struct Case {
        const char* name;
        std::function<void(testing::HoleWorld&)> miswire;
        const char* message;
    };
    const Case cases[] = {
        {"no money owner", [](testing::HoleWorld& w) { w.world.SetService<MoneyInPlay>(nullptr); },
         "needs the money owner (a MoneyInPlay world service)"},
        {"no gameplay context", [](testing::HoleWorld& w) { w.world.SetService<GameplayContext>(nullptr); },
         "ConsumedObstacleHolder needs a GameplayContext world service"},
        {"no lid", [](testing::HoleWorld& w) { w.hole.behavior->holeCover = nullptr; },
         "HoleBehavior needs a HoleCover (the lid) under it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::HoleWorld w;
        c.miswire(w);
        try {
            w.Steps(1);
            ADD_FAILURE() << "started without complaint";
        } catch (const MissingCollaborator& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        w.world.SetService<MoneyInPlay>(&w.money);
        w.world.SetService<GameplayContext>(&w.context);
    }
}

}  // namespace
}  // namespace sinkhole
