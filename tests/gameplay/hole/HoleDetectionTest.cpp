// HoleDetectionTest.cpp: props on a real map under real physics: what falls through the mouth and what rests
// on the rim; a bundle the mouth left halfway down.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "HoleFixture.h"
#include "gameplay/MoneyBehavior.h"
#include "gameplay/hole/PropKeeper.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/physics/PhysicsSystem.h"

namespace sinkhole {
namespace {

struct Case {
    const char* prop;
    bool falls;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.prop << (c.falls ? " falls" : " rests");
}

class HoleSwallowing : public ::testing::TestWithParam<Case> {};

TEST_P(HoleSwallowing, AtUpgradeZeroOnlyWhatFitsTheRimFallsThroughWithinTwoSeconds) {
    testing::HoleWorld w;
    w.hole.behavior->ResetForPlaying();
    ASSERT_FLOAT_EQ(w.hole.behavior->Scale(), testing::ShippedConfig().Game.GetPlayerScaleByLevel(0));
    GameObject& prop = w.Prop(GetParam().prop, w.HolePosition());

    float lowest = prop.GetTransform().Position().y;
    for (int step = 0; step < 100; ++step) {
        w.Steps(1);
        lowest = std::min(lowest, prop.GetTransform().Position().y);
    }
    if (GetParam().falls) {
        // Below the ground slab: through the mouth, on its way to the holder.
        EXPECT_LT(lowest, -1.0f);
    } else {
        EXPECT_GT(lowest, -0.6f) << "sank into the mouth";
        EXPECT_LT(lowest, 0.1f);
        // Held by the rim, not by the ground it no longer meets.
        EXPECT_TRUE(w.physics.IsCollisionIgnored(*prop.GetComponent<Collider>(), *w.ground));
        // It stays on the map once the hole moves on: ground under it again.
        w.hole.behavior->GetTransform().SetPosition(w.HolePosition() + glm::vec3(0, 0, 12));
        w.Steps(100);
        EXPECT_GT(prop.GetTransform().Position().y, -0.6f);
    }
}

INSTANTIATE_TEST_SUITE_P(Props, HoleSwallowing,
                         ::testing::Values(Case{"traffic_cone", true}, Case{"fire_hydrant", true},
                                           Case{"truck", false}, Case{"bus", false}),
                         [](const auto& info) { return std::string(info.param.prop); });

TEST(HoleDetection, TheMouthSeesOnlyCollectiblesAndTheRimIsPassedThroughElsewhere) {
    testing::HoleWorld w;
    PhysicsSystem& physics = w.physics;
    GameObject& prop = w.Prop("traffic_cone", w.HolePosition() + glm::vec3(5, 0, 5));
    Collider& body = *prop.GetComponent<Collider>();
    EXPECT_TRUE(physics.IsCollisionIgnored(body, *w.hole.rim));
    EXPECT_FALSE(physics.IsCollisionIgnored(body, *w.ground));

    // Entering flips both pairs; leaving flips them back.
    w.hole.mouth->OnTriggerEnter(body);
    EXPECT_TRUE(physics.IsCollisionIgnored(body, *w.ground));
    EXPECT_FALSE(physics.IsCollisionIgnored(body, *w.hole.rim));
    w.hole.mouth->OnTriggerExit(body);
    EXPECT_FALSE(physics.IsCollisionIgnored(body, *w.ground));
    EXPECT_TRUE(physics.IsCollisionIgnored(body, *w.hole.rim));
}

// Counts what reaches the mouth volume.
struct MouthRecorder : Component {
    std::vector<Collider*> entered;
    void OnTriggerEnter(Collider& other) override { entered.push_back(&other); }
};

TEST(HoleDetection, OnlyCollectiblesReachTheMouthNotGroundWallsPadsOrTheHoleItself) {
    testing::HoleWorld w;
    // Against the right wall and over the upgrading pad, with one prop in the mouth.
    const glm::vec3 at = w.map->upgradePad->Position() + glm::vec3(3.5f, 0, 0);
    w.hole.behavior->GetTransform().SetPosition(at);
    w.hole.behavior->ResetForPlaying();
    auto& recorder = w.hole.mouth->Object().AddComponent<MouthRecorder>();
    GameObject& prop = w.Prop("traffic_cone", at);
    w.Steps(10);
    ASSERT_EQ(recorder.entered.size(), 1u);
    EXPECT_EQ(&recorder.entered.front()->Object(), &prop);
}

TEST(HoleDetection, TheHoleCarriesExactlyOnePlayerCollider) {
    testing::HoleWorld w;
    int players = 0;
    for (Collider* collider : w.hole.behavior->Object().GetComponentsInChildren<Collider>(true))
        players += collider->CompareTag("Player") ? 1 : 0;
    EXPECT_EQ(players, 1);
    EXPECT_EQ(w.world.FindAllWithTag("Player").size(), 1u);
}

TEST(PropKeeper, PutsBackWhatFellBelowTheMapButNotWhatTheMouthSwallowed) {
    testing::HoleWorld w;
    w.hole.behavior->ResetForPlaying();
    PropKeeper& keeper = w.map->Object().AddComponent<PropKeeper>();
    keeper.mouth = w.hole.mouth;
    const glm::vec3 standing = w.HolePosition() + glm::vec3(6, 0, 6);
    GameObject& lost = w.Prop("traffic_cone", standing);
    GameObject& swallowed = w.Prop("fire_hydrant", w.HolePosition());
    keeper.Track(w.map->obstacleHolderTransform->Object());
    w.Steps(100);
    ASSERT_TRUE(w.hole.mouth->WasSwallowed(swallowed));
    EXPECT_EQ(keeper.Rescued(), 0);

    // Pushed out under the ground (as by a rim that moved away): found below and put back at rest.
    lost.GetTransform().SetPosition(standing + glm::vec3(0, -6, 0));
    w.Steps(100);
    EXPECT_EQ(keeper.Rescued(), 1);
    EXPECT_NEAR(glm::distance(lost.GetTransform().Position(), standing), 0.0f, 0.05f);
    EXPECT_LT(swallowed.GetTransform().Position().y, -2.0f);

    // A level's props go with their map: the keeper lets go of them.
    const std::size_t before = keeper.Tracked();
    w.world.Destroy(lost);
    w.Steps(2);
    EXPECT_EQ(keeper.Tracked(), before - 1);
}


// The keeper looks only at props that moved: one the physics alone carries under the map (no code moved its
// object) among many asleep is still found and put back.
TEST(PropKeeper, APropThePhysicsCarriesUnderTheMapAmongSleepingOnesIsPutBack) {
    testing::HoleWorld w;
    w.hole.behavior->ResetForPlaying();
    PropKeeper& keeper = w.map->Object().AddComponent<PropKeeper>();
    keeper.mouth = w.hole.mouth;
    std::vector<GameObject*> props;
    for (int i = 0; i < 48; ++i) {
        const glm::vec3 at = w.HolePosition() + glm::vec3(4.0f + 1.5f * static_cast<float>(i % 8), 0.0f,
                                                         4.0f + 1.5f * static_cast<float>(i / 8));
        props.push_back(&w.Prop("traffic_cone", at));
    }
    keeper.Track(w.map->obstacleHolderTransform->Object());
    w.Steps(100);
    GameObject& knocked = *props[27];
    const glm::vec3 standing = knocked.GetTransform().Position();
    PhysicsSystem& physics = *PhysicsOf(w.world);
    const physics::BodyId body = knocked.GetComponent<Collider>()->Body();
    physics.Physics().SetPosition(body, standing + glm::vec3(0.0f, -3.0f, 0.0f));
    physics.Physics().WakeUp(body);
    w.Steps(100);
    EXPECT_EQ(keeper.Rescued(), 1);
    EXPECT_NEAR(glm::distance(knocked.GetTransform().Position(), standing), 0.0f, 0.05f);
}

// A bundle that has dipped under the ground when the mouth moves off it has gone in (a prop that deep may
// only overhang the rim); one gone in that falls past the catch volume uncaught is handed to the holder,
// rather than falling under the map for ever with its money.
TEST(HoleDetection, ABundleHalfwayDownWhenTheMouthMovesOffIsStillCaught) {
    testing::HoleWorld w;
    w.hole.behavior->ResetForPlaying();
    const auto source = w.world.Templates().Find("money_bundle");
    ASSERT_NE(source, nullptr);
    const glm::vec3 away = w.HolePosition() + glm::vec3(6, 0, 6);
    GameObject& object = w.world.Instantiate(*source, away, glm::quat(1, 0, 0, 0), nullptr);
    hole_layers::MarkCollectibles(object);
    auto* bundle = object.GetComponent<MoneyBehavior>();
    ASSERT_NE(bundle, nullptr);
    bundle->Init(50.0, nullptr);
    bundle->Active();
    GameObject& prop = w.Prop("traffic_cone", away + glm::vec3(2, 0, 0));
    w.Steps(1);

    HoleDetection& mouth = *w.hole.mouth;
    for (GameObject* body : {&object, &prop}) {
        body->GetTransform().SetPosition(body->GetTransform().Position() + glm::vec3(0, -0.3f, 0));
        mouth.OnTriggerEnter(*body->GetComponent<Collider>());
        mouth.OnTriggerExit(*body->GetComponent<Collider>());
    }
    EXPECT_TRUE(mouth.WasSwallowed(object));
    EXPECT_FALSE(mouth.WasSwallowed(prop));

    // Far below the catch volume and not caught: the holder takes it on the next step (and, with no pool
    // to go back to, the bundle is destroyed).
    const Ref<MoneyBehavior> held(bundle);
    object.GetTransform().SetPosition(away + glm::vec3(0, -30, 0));
    w.Steps(1);
    EXPECT_TRUE(held.Get() == nullptr || held->IsCollected());
    // Its value went on to the hole's credit queue (or was paid).
    EXPECT_TRUE(w.money.Count(MoneyState::Queued) > 0 || w.money.CreditedTotal() > 0.0);
}

}  // namespace
}  // namespace sinkhole
