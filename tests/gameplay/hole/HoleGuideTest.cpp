// HoleGuideTest.cpp: the guide arrows on a real map: which show when (the pad, bonus levels), where they
// point, the flags the hole raises (with its debounced upgrade hint), and the size they keep on screen.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "HoleFixture.h"
#include "base/config/GameConfig.h"
#include "gameplay/ConsumedObstacleHolder.h"
#include "gameplay/SellingSiteBehavior.h"
#include "gameplay/hole/HoleGuide.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole {
namespace {

using Arrow = HoleGuide::Arrow;

// The hole playing level 1 on map_01, a frame stepped so the hole has started.
struct GuideWorld : testing::HoleWorld {
    HoleGuide& guide = *hole.guide;
    HoleBehavior& behavior = *hole.behavior;

    GuideWorld() {
        Steps(1);
        behavior.ResetForPlaying();
    }

    // Catches props into the holder until the hole is full, and `extra` more.
    void FillUp(int extra = 0) {
        const glm::vec3 aside = HolePosition() + glm::vec3(8, 0, 14);
        int over = 0;
        for (int i = 0; i < 60 && (!behavior.IsFull() || over++ < extra); ++i) {
            GameObject& prop = Prop("traffic_cone", aside + glm::vec3(0.6f * static_cast<float>(i % 8), 0,
                                                                      0.6f * static_cast<float>(i / 8)));
            Steps(1);
            ASSERT_TRUE(hole.holder->Catch(prop));
        }
        ASSERT_TRUE(behavior.IsFull());
    }

    bool Shown(Arrow arrow) const {
        return guide.IsShowing(arrow) && guide.Indicator(arrow)->Object().ActiveInHierarchy();
    }
    bool SignShown() const { return guide.fullCharacters->ActiveInHierarchy(); }

    // The horizontal direction from the arrow's pivot to a point.
    glm::vec3 Towards(Arrow arrow, glm::vec3 point) const {
        glm::vec3 d = point - guide.Indicator(arrow)->Position();
        d.y = 0.0f;
        return glm::normalize(d);
    }
    // How far (in radians) the arrow's right axis is off the direction to a point.
    float AimError(Arrow arrow, glm::vec3 point) const {
        const glm::vec3 right = guide.Indicator(arrow)->Right();
        return std::acos(std::clamp(glm::dot(glm::normalize(right), Towards(arrow, point)), -1.0f, 1.0f));
    }
};

TEST(HoleGuide, AFullHoleShowsTheSellingArrowAndSignButNotOnThePadAndAgainOnceItLeavesStillFull) {
    GuideWorld w;
    w.Steps(2);
    EXPECT_FALSE(w.Shown(Arrow::SellingPad));
    EXPECT_FALSE(w.SignShown());

    w.FillUp(3);  // over the top, so the pad's first sale leaves it full
    EXPECT_TRUE(w.guide.IsFull);
    w.Steps(1);
    EXPECT_TRUE(w.Shown(Arrow::SellingPad));
    EXPECT_TRUE(w.SignShown());
    EXPECT_LT(w.AimError(Arrow::SellingPad, w.map->sellingPad->Position()), 1e-3f);

    // On the real pad: the arrow and the sign go at once, though the hole is still full.
    w.behavior.GetTransform().SetPosition(w.map->sellingPad->Position());
    w.Steps(1);
    EXPECT_TRUE(w.guide.IsInSellingSite);
    EXPECT_TRUE(w.behavior.IsFull());
    EXPECT_FALSE(w.Shown(Arrow::SellingPad));
    EXPECT_FALSE(w.SignShown());

    // Off the pad while still full (the pad's own exit, with nothing sold): both come back.
    w.behavior.StopSellObstacleRoutine();
    w.behavior.GetTransform().SetPosition(w.map->levelTransitionStartPoint->Position() + glm::vec3(0, 0, 20));
    w.Steps(1);
    ASSERT_FALSE(w.guide.IsInSellingSite);
    ASSERT_TRUE(w.behavior.IsFull());
    w.Steps(1);
    EXPECT_TRUE(w.guide.IsFull);
    EXPECT_TRUE(w.Shown(Arrow::SellingPad));
    EXPECT_TRUE(w.SignShown());
}

TEST(HoleGuide, EnteringAndLeavingThePadFlipTheSellingArrowWhileTheHoleStaysFull) {
    GuideWorld w;
    w.FillUp();
    w.Steps(1);
    ASSERT_TRUE(w.Shown(Arrow::SellingPad));
    w.behavior.EnterSellingSite(true);
    w.Steps(1);
    EXPECT_FALSE(w.Shown(Arrow::SellingPad));
    EXPECT_FALSE(w.SignShown());
    w.behavior.EnterSellingSite(false);
    ASSERT_TRUE(w.behavior.IsFull());
    w.Steps(1);
    EXPECT_TRUE(w.Shown(Arrow::SellingPad));
    EXPECT_TRUE(w.SignShown());
    // Emptied (sold and counted from zero): the arrow goes.
    w.hole.holder->ResetForNewLevel();
    w.Steps(1);
    EXPECT_FALSE(w.guide.IsFull);
    EXPECT_FALSE(w.Shown(Arrow::SellingPad));
    EXPECT_FALSE(w.SignShown());
}

TEST(HoleGuide, TheUpgradeHintWaitsForMoneyToRestTwoSecondsAndNeedsTheCheapestNextPrice) {
    GuideWorld w;
    const GameConfig& config = testing::ShippedConfig().Game;
    const double price =
        config.GetLevelConfigurationDetailedByLevel(w.runtime.Level.Value()).GetUpgradePriceByLevel(1);
    w.runtime.Money.Set(price * 0.5);
    w.Steps(150);
    EXPECT_FALSE(w.guide.CanUpgrade);

    w.runtime.Money.Set(price);
    w.Steps(90);  // 1.8 s: not yet
    EXPECT_FALSE(w.guide.CanUpgrade);
    w.runtime.Money.Set(price + 1.0);  // still changing: the wait starts over
    w.Steps(90);
    EXPECT_FALSE(w.guide.CanUpgrade);
    w.Steps(15);
    EXPECT_TRUE(w.guide.CanUpgrade);
    w.Steps(1);
    EXPECT_TRUE(w.Shown(Arrow::UpgradePad));
    EXPECT_LT(w.AimError(Arrow::UpgradePad, w.map->upgradePad->Position()), 1e-3f);

    // The upgrading pad clears it, entering or leaving; the hole never clears it otherwise.
    w.behavior.EnterUpgradingSite(true);
    w.Steps(1);
    EXPECT_FALSE(w.guide.CanUpgrade);
    EXPECT_FALSE(w.Shown(Arrow::UpgradePad));
    w.guide.CanUpgrade = true;
    w.Steps(1);
    EXPECT_FALSE(w.Shown(Arrow::UpgradePad)) << "on the pad no arrow points at it";
    w.behavior.EnterUpgradingSite(false);
    EXPECT_FALSE(w.guide.CanUpgrade);
}

TEST(HoleGuide, NoUpgradeArrowOnABonusLevelEvenWithAnUpgradeAffordable) {
    GuideWorld w;
    w.data.User.IsBonusLevel = true;
    w.guide.CanUpgrade = true;
    w.Steps(5);
    EXPECT_FALSE(w.Shown(Arrow::UpgradePad));
    // The same flag on a normal level shows it.
    w.data.User.IsBonusLevel = false;
    w.Steps(1);
    EXPECT_TRUE(w.Shown(Arrow::UpgradePad));
}

TEST(HoleGuide, ProgressPastTheMarkWhilePlayingShowsTheExitArrowAndAResumedLevelShowsItAtOnce) {
    GuideWorld w;
    w.runtime.LevelProgressPercentage.Set(0.95f);
    w.Steps(1);
    EXPECT_FALSE(w.guide.CanProgressNextLevel);
    w.runtime.LevelProgressPercentage.Set(0.951f);
    w.Steps(1);
    EXPECT_TRUE(w.guide.CanProgressNextLevel);
    EXPECT_TRUE(w.Shown(Arrow::Exit));
    EXPECT_LT(w.AimError(Arrow::Exit, w.map->levelTransitionEndPoint->Position()), 1e-3f);

    // Not playing: nothing is raised; play resumed past the mark raises it at once.
    w.behavior.CleanupForNewMapTransition();
    w.runtime.LevelProgressPercentage.Set(0.97f);
    EXPECT_FALSE(w.guide.CanProgressNextLevel);
    w.behavior.ResetForPlaying();
    EXPECT_TRUE(w.guide.CanProgressNextLevel);
}

TEST(HoleGuide, TheEndOfPlayClearsEveryFlagAndHidesEveryArrowAndWhileStoppedNothingChanges) {
    GuideWorld w;
    w.FillUp();
    w.guide.CanUpgrade = true;
    w.guide.CanProgressNextLevel = true;
    w.Steps(1);
    ASSERT_TRUE(w.Shown(Arrow::SellingPad));
    ASSERT_TRUE(w.Shown(Arrow::UpgradePad));
    ASSERT_TRUE(w.Shown(Arrow::Exit));

    w.behavior.CleanupForNewMapTransition();
    EXPECT_FALSE(w.guide.ShouldUpdate);
    EXPECT_FALSE(w.guide.IsFull || w.guide.IsInSellingSite || w.guide.CanUpgrade || w.guide.IsInUpgradeSite ||
                 w.guide.CanProgressNextLevel);
    for (Arrow arrow : {Arrow::SellingPad, Arrow::UpgradePad, Arrow::Exit}) EXPECT_FALSE(w.Shown(arrow));
    EXPECT_FALSE(w.SignShown());
    // Between levels the guide does nothing, whatever its flags say.
    w.guide.CanProgressNextLevel = true;
    w.Steps(3);
    EXPECT_FALSE(w.Shown(Arrow::Exit));
    w.behavior.ResetForPlaying();
    EXPECT_TRUE(w.guide.ShouldUpdate);
    w.Steps(1);
    EXPECT_TRUE(w.Shown(Arrow::Exit));
}

TEST(HoleGuide, AfterAMapChangeEveryArrowPointsAtTheNewMapsTargetsNotTheOldOnes) {
    GuideWorld w;
    w.guide.IsFull = true;
    w.guide.CanUpgrade = true;
    w.guide.CanProgressNextLevel = true;
    w.Steps(1);
    MapController& first = *w.map;
    EXPECT_EQ(w.guide.Target(Arrow::SellingPad), first.sellingPad);
    EXPECT_EQ(w.guide.Target(Arrow::UpgradePad), first.upgradePad);
    EXPECT_EQ(w.guide.Target(Arrow::Exit), first.levelTransitionEndPoint);

    // The next map, somewhere else and turned, becomes the current one while the old one still stands...
    MapController& second = w.builder.BuildMap("map_02", glm::vec3(40.0f, 0.0f, 90.0f));
    second.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    w.map = &second;
    w.Steps(1);
    struct Case {
        Arrow arrow;
        Transform* target;
    };
    for (const Case c :
         {Case{Arrow::SellingPad, second.sellingPad}, Case{Arrow::UpgradePad, second.upgradePad},
          Case{Arrow::Exit, second.levelTransitionEndPoint}}) {
        SCOPED_TRACE(static_cast<int>(c.arrow));
        EXPECT_EQ(w.guide.Target(c.arrow), c.target);
        EXPECT_LT(w.AimError(c.arrow, c.target->Position()), 1e-3f);
    }
    // ...and once it is gone too, the arrows keep to the new map.
    w.world.Destroy(first.Object());
    w.Steps(2);
    EXPECT_EQ(w.guide.Target(Arrow::SellingPad), second.sellingPad);
    EXPECT_LT(w.AimError(Arrow::Exit, second.levelTransitionEndPoint->Position()), 1e-3f);

    // With no map at all an arrow still shows and keeps its last heading.
    w.map = nullptr;
    const glm::vec3 heading = w.guide.Indicator(Arrow::Exit)->Right();
    w.Steps(1);
    EXPECT_TRUE(w.Shown(Arrow::Exit));
    EXPECT_EQ(w.guide.Indicator(Arrow::Exit)->Right(), heading);
}

TEST(HoleGuide, AnArrowLiesFlatWithItsRightAxisOnTheTargetWhateverTheHeights) {
    GuideWorld w;
    w.guide.CanProgressNextLevel = true;
    Transform& exit = *w.map->levelTransitionEndPoint;
    const glm::vec3 start = w.HolePosition();
    struct Case {
        glm::vec3 offset;  // of the target from the hole
        float holeHeight;
    };
    for (const Case c :
         {Case{{10, 0, 0}, 0}, Case{{0, 0, 10}, 0}, Case{{-10, 5, 0}, 0}, Case{{0, -3, -10}, 0},
          Case{{7, 12, -7}, 2}, Case{{-3, 0, 8}, -1.5f}, Case{{0.001f, 4, 20}, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.offset.x << ", " << c.offset.y << ", " << c.offset.z);
        w.behavior.GetTransform().SetPosition(start + glm::vec3(0, c.holeHeight, 0));
        exit.SetPosition(start + c.offset);
        w.Steps(1);
        const Transform& arrow = *w.guide.Indicator(Arrow::Exit);
        // Flat: no pitch, no roll; only a turn about the vertical.
        EXPECT_NEAR(arrow.Up().y, 1.0f, 1e-5f);
        EXPECT_NEAR(arrow.Right().y, 0.0f, 1e-5f);
        EXPECT_NEAR(arrow.Forward().y, 0.0f, 1e-5f);
        EXPECT_LT(w.AimError(Arrow::Exit, exit.Position()), 1e-3f);
    }
}

TEST(HoleGuide, TheArrowsAndTheSignGrowWithTheHoleSoTheyReadTheSameAtEverySize) {
    GuideWorld w;
    w.guide.CanProgressNextLevel = true;
    w.guide.IsFull = true;  // set here, not by filling up: the full pulse would scale the hole itself
    for (const float scale : {1.6f, 4.1f, 8.0f}) {
        SCOPED_TRACE(scale);
        w.behavior.ScaleHole(scale);
        w.Steps(1);
        const Transform& arrow = *w.guide.Indicator(Arrow::Exit);
        EXPECT_FLOAT_EQ(arrow.LossyScale().x, scale);
        EXPECT_FLOAT_EQ(w.guide.fullCharacters->GetTransform().LossyScale().x / scale,
                        w.guide.fullCharacters->GetTransform().LocalScale().x);
        // The camera frames the hole from a distance that grows the same way: the same size on screen.
        EXPECT_FLOAT_EQ(w.camera.FollowDistance() / scale, CameraController::kDistancePerScale);
        // Every arrow lies beyond the drawn rim, on the ground.
        for (const scene::MeshRenderer* part :
             arrow.Object().GetComponentsInChildren<scene::MeshRenderer>(true)) {
            const float reach =
                glm::length(glm::vec2(part->GetTransform().Position().x - w.HolePosition().x,
                                      part->GetTransform().Position().z - w.HolePosition().z));
            EXPECT_LT(reach, 0.2f * scale);  // the model's origin stays at the pivot: its mesh is offset
        }
    }
}

TEST(HoleGuide, ShownArrowsAndTheSignPulseGently) {
    GuideWorld w;
    w.guide.CanProgressNextLevel = true;
    w.FillUp();
    float smallest = 10.0f;
    float largest = 0.0f;
    float signSmallest = 10.0f;
    float signLargest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        w.Steps(1);
        const Transform& model = *w.guide.Indicator(Arrow::Exit)->Child(0);
        smallest = std::min(smallest, model.LocalScale().x);
        largest = std::max(largest, model.LocalScale().x);
        const float sign = w.guide.fullCharacters->GetTransform().LocalScale().x;
        signSmallest = std::min(signSmallest, sign);
        signLargest = std::max(signLargest, sign);
    }
    EXPECT_GT(largest - smallest, 0.03f);
    EXPECT_LE(largest, 1.0f + HoleGuide::kPulseGrowth + 1e-4f);
    EXPECT_GT(signLargest - signSmallest, 0.01f);
    EXPECT_LT(signLargest, 1.1f);
}

}  // namespace
}  // namespace sinkhole
