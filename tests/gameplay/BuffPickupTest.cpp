// BuffPickupTest.cpp: a map pick-up's fall and popup, and the bonus level's pick-up taken once by a hole.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/RuntimeData.h"
#include "gameplay/BonusLevelBuffBehavior.h"
#include "gameplay/BuffOnMapBehavior.h"
#include "gameplay/HoleEffect.h"
#include "gameplay/ISiteVisitor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

// The popups as a pick-up sees them: remembers the last grant callback.
class FakePopups final : public IBuffPopups {
public:
    int shown = 0, closed = 0;
    MapBuffType last = MapBuffType::SPEEDBUFF;
    std::function<void()> grant;
    void Show(MapBuffType type, std::function<void()> afterGrant) override {
        ++shown;
        last = type;
        grant = std::move(afterGrant);
    }
    void UnShow(MapBuffType) override { ++closed; }
};

// A hole part that owns the entering collider.
class FakeHole final : public Component, public IHoleEffects {
public:
    int speedBursts = 0;
    void ShowUpgradeFX(HoleEffect::FXType type) override {
        if (type == HoleEffect::FXType::SPEED) ++speedBursts;
    }
};

// The hole as a pick-up sees it: in play or not.
class FakeVisitor final : public Component, public ISiteVisitor {
public:
    bool playing = true;
    bool IsPlaying() const override { return playing; }
    void EnterSellingSite(bool) override {}
    void EnterShoppingSite(bool) override {}
    void EnterUpgradingSite(bool) override {}
};

struct PickupWorld {
    World world;
    PhysicsSystem physics{world};
    FakePopups popups;
    PickupWorld() { world.SetService<IBuffPopups>(&popups); }
    ~PickupWorld() { world.SetService<IBuffPopups>(nullptr); }
    void Frames(int count, double dt = 0.02) {
        for (int i = 0; i < count; ++i) world.Update(dt, dt);
    }
    // Frames with a physics step each, as the game runs them.
    void Steps(int count, double dt = 0.02) {
        for (int i = 0; i < count; ++i) {
            world.FixedStep(dt);
            world.Update(dt, dt);
        }
    }
    // A kinematic body standing where the hole's mover would, moved by the test.
    Transform& Mover(glm::vec3 at) {
        GameObject& mover = world.CreateObject("Mover");
        mover.GetTransform().SetPosition(at);
        mover.AddComponent<Rigidbody>().SetKinematic(true);
        mover.AddComponent<Collider>(physics::Shape::Box(glm::vec3(0.5f)));
        return mover.GetTransform();
    }
    BuffOnMapBehavior& Pickup(MapBuffType type) {
        GameObject& root = world.CreateObject("Pickup");
        root.AddComponent<Collider>(physics::Shape::Box(glm::vec3(1.0f)), true);
        GameObject& visual = world.CreateObject("Visual", &root.GetTransform());
        auto& pickup = root.AddComponent<BuffOnMapBehavior>();
        pickup.buffVisualTransform = &visual.GetTransform();
        pickup.type = type;
        return pickup;
    }
};

TEST(BuffPickupTest, FallsForTwoSecondsBeforeItCanBeTaken) {
    PickupWorld w;
    BuffOnMapBehavior& pickup = w.Pickup(MapBuffType::SCALEBUFF);
    w.Frames(1);
    EXPECT_FALSE(pickup.Touchable());
    EXPECT_GT(pickup.buffVisualTransform->LocalPosition().y, 2.5f);
    w.Frames(90);
    EXPECT_FALSE(pickup.Touchable());
    w.Frames(15);
    EXPECT_TRUE(pickup.Touchable());
    EXPECT_NEAR(pickup.buffVisualTransform->LocalPosition().y, BuffOnMapBehavior::kRestHeight,
                BuffOnMapBehavior::kBobHeight + 0.01f);
}

TEST(BuffPickupTest, TouchOpensItsPopupLeavingClosesItAndTheGrantRemovesIt) {
    PickupWorld w;
    BuffOnMapBehavior& pickup = w.Pickup(MapBuffType::CAPACITYBUFF);
    Ref<GameObject> object(&pickup.Object());
    GameObject& other = w.world.CreateObject("Body");
    Collider& body = other.AddComponent<Collider>();
    w.Frames(1);
    pickup.OnTriggerEnter(body);
    EXPECT_EQ(w.popups.shown, 1);
    EXPECT_EQ(w.popups.last, MapBuffType::CAPACITYBUFF);
    pickup.OnTriggerExit(body);
    EXPECT_EQ(w.popups.closed, 1);
    w.Frames(1);
    EXPECT_NE(object.Get(), nullptr) << "closed without a grant: it stays on the map";
    pickup.OnTriggerEnter(body);
    w.popups.grant();
    w.Frames(1);
    EXPECT_EQ(object.Get(), nullptr);
}

// A level that is over sells no buff: a hole out of play opens nothing, and a popup open when the level
// ends closes (the hole stays on the pick-up, so no leaving closes it).
TEST(BuffPickupTest, AHoleOutOfPlayOpensNothingAndTheLevelsEndClosesTheOpenPopup) {
    PickupWorld w;
    BuffOnMapBehavior& pickup = w.Pickup(MapBuffType::SPEEDBUFF);
    GameObject& hole = w.world.CreateObject("Hole");
    FakeVisitor& visitor = hole.AddComponent<FakeVisitor>();
    Collider& mover = hole.AddComponent<Collider>();
    w.Frames(1);
    visitor.playing = false;
    pickup.OnTriggerEnter(mover);
    EXPECT_EQ(w.popups.shown, 0) << "opened for a hole out of play";

    visitor.playing = true;
    pickup.OnTriggerEnter(mover);
    EXPECT_EQ(w.popups.shown, 1);
    w.Frames(5);
    EXPECT_EQ(w.popups.closed, 0) << "closed while the hole plays on it";
    visitor.playing = false;
    w.Frames(1);
    EXPECT_EQ(w.popups.closed, 1);
    EXPECT_FALSE(pickup.PopupOpen());
    w.Frames(5);
    EXPECT_EQ(w.popups.closed, 1) << "closed once";
}

// A pick-up drops where the hole stands. The hole still standing on it when its fall ends is a touch: the
// popup opens then, once, for every kind alike; a hole that drove off during the fall opens it on coming
// back, and a pick-up never opens a popup while it falls.
TEST(BuffPickupTest, AHoleStillOnItWhenTheFallEndsTouchesIt) {
    const MapBuffType kinds[] = {MapBuffType::SPEEDBUFF, MapBuffType::SCALEBUFF, MapBuffType::CAPACITYBUFF,
                                 MapBuffType::SPECIALBUFF};
    for (const bool stays : {true, false}) {
        for (const MapBuffType kind : kinds) {
            SCOPED_TRACE(std::string(stays ? "stays, kind " : "drives off, kind ") +
                         std::to_string(static_cast<int>(kind)));
            PickupWorld w;
            Transform& mover = w.Mover(glm::vec3(0.0f, 0.5f, 0.0f));
            BuffOnMapBehavior& pickup = w.Pickup(kind);
            w.Steps(20);
            if (!stays) mover.SetPosition(glm::vec3(8.0f, 0.5f, 0.0f));
            w.Steps(75);  // 1.9 s: still falling
            EXPECT_EQ(w.popups.shown, 0);
            w.Steps(10);
            EXPECT_TRUE(pickup.Touchable());
            EXPECT_EQ(w.popups.shown, stays ? 1 : 0);
            w.Steps(50);
            EXPECT_EQ(w.popups.shown, stays ? 1 : 0) << "standing on it is one touch";
            if (!stays) {
                mover.SetPosition(glm::vec3(0.0f, 0.5f, 0.0f));
                w.Steps(3);
                EXPECT_EQ(w.popups.shown, 1);
            }
            EXPECT_EQ(w.popups.last, kind);
        }
    }
}

TEST(BuffPickupTest, AGrantAfterThePickUpWentTouchesNothing) {
    PickupWorld w;
    BuffOnMapBehavior& pickup = w.Pickup(MapBuffType::SPEEDBUFF);
    GameObject& other = w.world.CreateObject("Body");
    Collider& body = other.AddComponent<Collider>();
    w.Frames(1);
    pickup.OnTriggerEnter(body);
    // The level ends with the popup open: the pick-up is cleared with the map.
    w.world.Destroy(pickup.Object());
    w.Frames(2);
    ASSERT_TRUE(w.popups.grant);
    w.popups.grant();  // the popup's reward arrives afterwards
    w.Frames(1);
    SUCCEED();
}

struct BonusCase {
    const char* what;
    bool ownedByHole;
    int touches;
    int speedLevels;
};

TEST(BuffPickupTest, TheBonusPickUpGrantsOnceAndOnlyToAHole) {
    const BonusCase cases[] = {
        {"a hole touches it twice", true, 2, 2},
        {"a body no hole owns", false, 1, 0},
    };
    for (const BonusCase& c : cases) {
        PickupWorld w;
        GameData data{DateTime::FromUnixSeconds(1'700'000'000)};
        RuntimeData runtime(data, nullptr, DateTime::FromUnixSeconds(1'700'000'000));
        GameObject& root = w.world.CreateObject("Bonus");
        auto& bonus = root.AddComponent<BonusLevelBuffBehavior>();
        bonus.runtime = &runtime;
        int consumed = 0;
        Subscription heard = bonus.OnBuffConsumed.Add([&consumed] { ++consumed; });
        GameObject& holeRoot = w.world.CreateObject("Hole");
        FakeHole* hole = c.ownedByHole ? &holeRoot.AddComponent<FakeHole>() : nullptr;
        GameObject& mover = w.world.CreateObject("Mover", &holeRoot.GetTransform());
        Collider& collider = mover.AddComponent<Collider>();
        w.Frames(1);
        for (int i = 0; i < c.touches; ++i) bonus.OnTriggerEnter(collider);
        w.Frames(40);  // past the half second of real time
        EXPECT_EQ(runtime.SpeedLevel.Value(), c.speedLevels) << c.what;
        EXPECT_EQ(consumed, c.ownedByHole ? 1 : 0) << c.what;
        if (hole != nullptr) {
            EXPECT_EQ(hole->speedBursts, 1) << c.what;
        }
        runtime.Dispose();
    }
}

}  // namespace
}  // namespace sinkhole
