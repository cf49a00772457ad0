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
        EXPECT_FLOAT_EQ(w.hole.behavior->GetComponent<CharacterMover>()->Radius(),
                        HoleShape::kRimOuterRadius * scale);
        EXPECT_FLOAT_EQ(w.camera.FollowDistance(), 7.5f * scale);
    }
}

// The bonus level's growth holds through a recompute (an upgrade bought on the bonus map, a buff), and the
// next map's size comes from the curve again.
TEST(HoleBehavior, TheBonusLevelsSizeOutlastsARecomputeUntilTheNextMap) {
    testing::HoleWorld w;
    w.hole.behavior->ResetForPlaying();
    w.hole.behavior->ScaleHoleForBonusLevel(2.5f);
    w.runtime.ScaleLevel.Set(3);
    w.runtime.ScaleBuffCounter.Set(30);
    w.hole.behavior->RecalculateHoleScaleWithRuntimeData();
    EXPECT_FLOAT_EQ(w.hole.behavior->Scale(), 2.5f);
    EXPECT_EQ(w.hole.behavior->holeScaler->LocalScale(), glm::vec3(2.5f));
    w.runtime.ScaleBuffCounter.Set(0);
    w.hole.behavior->ResetForNewMap(*w.map->levelTransitionStartPoint);
    w.hole.behavior->ResetForPlaying();
    EXPECT_FLOAT_EQ(w.hole.behavior->Scale(), Config().GetPlayerScaleByLevel(3));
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

// A full hole must look shut: the lid (a red disc with its ring and white bar, like a no-entry sign, so it
// reads against every ground and against the dark opening) is drawn while closed, inside the opening and
// below the ground (so the ground hides it on its way), and hidden again once it has slid open.
TEST(HoleCover, TheBuiltLidIsSeenWhileShutInsideTheOpeningBelowTheGround) {
    testing::HoleWorld w;
    HoleCover& lid = *w.hole.lid;
    scene::MeshRenderer* disc = lid.holeCoverMeshRenderer;
    ASSERT_NE(disc, nullptr);
    EXPECT_TRUE(disc->GetTransform().IsChildOf(lid.GetTransform()));
    const auto renderers = lid.Object().GetComponentsInChildren<scene::MeshRenderer>(true);
    ASSERT_GE(renderers.size(), 3u);  // the disc, its ring and the bar
    const auto shown = [&] {
        int count = 0;
        for (const scene::MeshRenderer* r : renderers) count += r->Visible() ? 1 : 0;
        return count;
    };
    w.Steps(1);
    EXPECT_EQ(shown(), 0);
    lid.Open(false);
    w.Steps(30);
    EXPECT_EQ(shown(), static_cast<int>(renderers.size()));
    EXPECT_LT(disc->Shape().radius, HoleShape::kMouthRadius);
    // Red and white, nothing like the grey, green, sand or purple grounds: the disc is strongly red.
    EXPECT_GT(disc->Colour().r, 4.0f * disc->Colour().g);
    for (const scene::MeshRenderer* r : renderers) {
        const scene::MeshShape& shape = r->Shape();
        const float halfHeight = shape.kind == scene::MeshShape::Kind::Box    ? shape.size.y * 0.5f
                                 : shape.kind == scene::MeshShape::Kind::Ring ? 0.0f
                                                                              : shape.height * 0.5f;
        const float top = r->GetTransform().Position().y + halfHeight * r->GetTransform().LossyScale().y;
        EXPECT_LT(top, 0.0f) << r->Object().Name();
        EXPECT_GT(top, -0.2f) << r->Object().Name() << " sits too deep to be seen";
    }
    lid.Open(true);
    w.Steps(30);
    EXPECT_EQ(shown(), 0);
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

// What lies on the shut lid rides along as the hole drives (it used to stay behind and be shoved by the
// rim); what stands beside the hole does not move, and once the lid opens the rider falls in.
TEST(HoleCover, PropsLyingOnTheShutLidRideAlongWithTheHole) {
    testing::HoleWorld w;
    w.Steps(1);
    w.hole.behavior->ResetForPlaying();
    w.hole.lid->Open(false);
    w.Steps(30);
    GameObject& rider = w.Prop("traffic_cone", w.HolePosition() + glm::vec3(0.3f, 0.0f, 0.2f));
    GameObject& bystander = w.Prop("traffic_cone", w.HolePosition() + glm::vec3(-6.0f, 0.0f, 1.0f));
    w.Steps(60);
    const glm::vec3 riderStart = rider.GetTransform().Position();
    const glm::vec3 bystanderStart = bystander.GetTransform().Position();
    const glm::vec3 holeStart = w.HolePosition();
    ASSERT_GT(riderStart.y, -0.2f) << "resting on the lid";

    w.Steer(1.0f, 0.6f);
    w.Steps(75);
    w.Steer(0.0f, 0.0f);
    w.Steps(10);
    const glm::vec3 moved = w.HolePosition() - holeStart;
    ASSERT_GT(glm::length(moved), 3.0f);
    const glm::vec3 riderNow = rider.GetTransform().Position();
    // Still on the lid, where it was on it.
    EXPECT_LT(glm::length(glm::vec2(riderNow.x - w.HolePosition().x, riderNow.z - w.HolePosition().z)),
              w.hole.lid->radius * w.hole.behavior->holeScaler->LocalScale().x);
    EXPECT_NEAR(riderNow.x - riderStart.x, moved.x, 0.35f);
    EXPECT_NEAR(riderNow.z - riderStart.z, moved.z, 0.35f);
    EXPECT_GT(riderNow.y, -0.2f);
    EXPECT_GT(w.hole.lid->RidesGiven(), 0);
    EXPECT_LT(glm::distance(bystander.GetTransform().Position(), bystanderStart), 0.05f);

    w.hole.lid->Open(true);
    w.Steps(120);
    EXPECT_LT(rider.GetTransform().Position().y, -0.5f) << "falls in once the lid opens";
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
        {"no guide", [](testing::HoleWorld& w) { w.hole.behavior->holeGuide = nullptr; },
         "HoleBehavior needs a HoleGuide (the arrows) under it"},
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
