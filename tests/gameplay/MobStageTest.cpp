// MobStageTest.cpp: the bonus stage (creatures, growth, spouts, its end) and a creature's moves and fall.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/data/GameData.h"
#include "game/RuntimeData.h"
#include "gameplay/BonusStageHooks.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/MobBehavior.h"
#include "gameplay/MobController.h"
#include "gameplay/MobLayers.h"
#include "gameplay/MoneyHole.h"
#include "gameplay/hole/HoleLayers.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/scene/AnimationStates.h"
#include "platform/scene/SceneComponents.h"

namespace sinkhole {
namespace {

using Json = nlohmann::json;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(glm::quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

Json CreatureTemplate() {
    return Json::parse(R"({
      "name": "test_mob", "layer": 14,
      "components": [
        {"type": "Collider", "shape": {"kind": "sphere", "radius": 0.4}, "isTrigger": true},
        {"type": "MobBehavior"}],
      "children": [{"name": "Body", "components": [{"type": "AnimationStates", "body": "Body", "states": [
        {"name": "Idle", "motion": "bob", "amount": 0.1, "period": 1.2},
        {"name": "Walk", "motion": "waddle", "amount": 12, "period": 0.5},
        {"name": "Excited", "motion": "jump", "amount": 0.5, "period": 0.6},
        {"name": "fall", "motion": "spin", "period": 0.5}]}]}]})");
}

// A stage on a flat map: creatures spread along x, wander points round them, four spouts, and hooks that
// record what the screens and the hole are told.
struct Stage {
    World world;
    PhysicsSystem physics{world};
    GameData data{DateTime::FromUnixSeconds(1'700'000'000)};
    std::shared_ptr<RuntimeData> runtime;
    GameplayContext context;
    BonusStageHooks hooks;
    std::vector<float> scales;
    int counted = 0;
    int timeUps = 0;
    MobController* controller = nullptr;
    std::vector<GameObject*> spoutVisuals;

    explicit Stage(int mobs = 20) {
        RegisterPhysicsComponents(world.Registry());
        scene::RegisterSceneComponents(world.Registry());
        RegisterGameplayComponents(world.Registry());
        world.Templates().Load(CreatureTemplate(), "test_mob.json");
        world.Templates().Load(
            Json::parse(R"({"name": "test_bundle", "components": [{"type": "MoneyBehavior"}]})"),
            "test_bundle.json");
        mob_layers::Configure(physics);
        runtime = std::make_shared<RuntimeData>(data, nullptr, DateTime::FromUnixSeconds(1'700'000'000));
        context.runtime = runtime.get();
        world.SetService<GameplayContext>(&context);
        hooks.incrementMobCount = [this] { ++counted; };
        hooks.timeUp = [this] { ++timeUps; };
        hooks.scaleHole = [this](float s) { scales.push_back(s); };
        world.SetService<BonusStageHooks>(&hooks);

        GameObject& root = world.CreateObject("Stage");
        controller = &root.AddComponent<MobController>();
        controller->mobs = {TemplateRef{"test_mob"}};
        controller->mobsCount = mobs;
        controller->buffsCount = 0;
        for (int i = 0; i < mobs; ++i) {
            GameObject& p = world.CreateObject("Spawn", &root.GetTransform());
            p.GetTransform().SetPosition({-20.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f});
            controller->mobSpawnPoints.push_back(&p.GetTransform());
        }
        for (int i = 0; i < 3; ++i) {
            GameObject& p = world.CreateObject("Wander", &root.GetTransform());
            p.GetTransform().SetPosition({-10.0f + 10.0f * static_cast<float>(i), 0.0f, 0.5f});
            controller->wanderPoints.push_back(&p.GetTransform());
        }
        for (int i = 0; i < 4; ++i) {
            GameObject& spout = world.CreateObject("Spout", &root.GetTransform());
            GameObject& visual = world.CreateObject("Visual", &spout.GetTransform());
            visual.GetTransform().SetLocalScale(glm::vec3(0.0f));
            auto& hole = spout.AddComponent<MoneyHole>();
            hole.holeVisual = &visual;
            hole.moneyTemplate = TemplateRef{"test_bundle"};
            controller->moneyHoles.push_back(&hole);
            spoutVisuals.push_back(&visual);
        }
    }
    ~Stage() {
        world.SetService<GameplayContext>(nullptr);
        world.SetService<BonusStageHooks>(nullptr);
        runtime->Dispose();
    }
    // A frame as the game runs it: the fixed step (physics and its triggers), then the frame update.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.FixedStep(0.02);
            world.Update(0.02, 0.02);
        }
    }
    // Spawns (creatures appear within 1.3 s) and starts the stage.
    void Start() {
        controller->InitialSpawnMob();
        Frames(70);
        controller->ActiveMob();
        controller->StartSpawnMobRoutine();
    }
    std::vector<MobBehavior*> Creatures() {
        std::vector<MobBehavior*> out;
        for (const auto& ref : controller->mobList)
            if (MobBehavior* mob = ref.Get()) out.push_back(mob);
        return out;
    }
    // The hole's mover: a capsule mover on the hole's layer.
    GameObject& HoleMover(glm::vec3 at) {
        GameObject& mover = world.CreateObject("Mover");
        mover.SetLayer(hole_layers::kHole);
        mover.GetTransform().SetPosition(at);
        mover.AddComponent<CharacterMover>(0.5f, 0.5f);
        return mover;
    }
    void Swallow(MobBehavior& mob) {
        mob.OnTriggerEnter(*HoleMover(mob.GetTransform().Position()).GetComponent<Collider>());
    }
};

TEST(MobStage, SpawnsFrozenThenTheHoleGrowsWithEachCreatureSwallowed) {
    Stage stage;
    stage.controller->InitialSpawnMob();
    stage.Frames(70);
    auto mobs = stage.Creatures();
    ASSERT_EQ(mobs.size(), 20u);
    EXPECT_EQ(stage.controller->mobSpawned, 20);
    for (MobBehavior* mob : mobs) EXPECT_EQ(mob->Current(), MobBehavior::State::Frozen);
    stage.controller->ActiveMob();
    stage.controller->StartSpawnMobRoutine();
    for (MobBehavior* mob : mobs) EXPECT_NE(mob->Current(), MobBehavior::State::Frozen);
    for (MobBehavior* mob : mobs) stage.Swallow(*mob);
    ASSERT_EQ(stage.scales.size(), 20u);
    EXPECT_FLOAT_EQ(stage.scales[0], 1.1f);
    EXPECT_FLOAT_EQ(stage.scales[4], 1.5f);
    EXPECT_FLOAT_EQ(stage.scales[19], 3.0f);
    EXPECT_EQ(stage.counted, 20);
}

// The last creature before 30 s ends the stage at once: the spouts still to come never throw, the rest
// of the creatures cheer, and the progress reaches 0.96.
TEST(MobStage, SwallowingEveryCreatureEndsTheStageEarly) {
    Stage stage(3);
    stage.Start();
    stage.Frames(300);  // 6 s: spout 0 has opened
    EXPECT_FLOAT_EQ(stage.spoutVisuals[0]->GetTransform().LocalScale().x, 1.0f);
    for (MobBehavior* mob : stage.Creatures()) stage.Swallow(*mob);
    EXPECT_TRUE(stage.controller->Over());
    EXPECT_EQ(stage.timeUps, 1);
    EXPECT_FLOAT_EQ(stage.runtime->LevelProgressPercentage.Value(), MobController::kEndProgress);
    stage.Frames(1500);  // on past 30 s
    for (int i = 1; i < 4; ++i)
        EXPECT_FLOAT_EQ(stage.spoutVisuals[static_cast<std::size_t>(i)]->GetTransform().LocalScale().x, 0.0f)
            << i;
    EXPECT_EQ(stage.timeUps, 1);
    EXPECT_TRUE(stage.Creatures().empty());  // the swallowed ones are gone
}

// At 30 s the stage ends: the frozen creatures cheer and can no longer be swallowed, even by a touch in
// the frame the time runs out, before the timeline's end has run.
TEST(MobStage, TimeUpFreezesTheCreaturesAndATouchInTheLastFrameCountsNothing) {
    Stage stage(4);
    stage.Start();
    stage.Frames(1499);  // 29.98 s
    EXPECT_FALSE(stage.controller->Over());
    auto mobs = stage.Creatures();
    ASSERT_EQ(mobs.size(), 4u);
    // The next frame reaches 30 s: its fixed step (where touches arrive) runs before the timeline's end.
    stage.world.FixedStep(0.02);
    stage.Swallow(*mobs[0]);
    EXPECT_EQ(stage.counted, 0);
    EXPECT_FALSE(mobs[0]->consumed);
    stage.world.Update(0.02, 0.02);
    EXPECT_TRUE(stage.controller->Over());
    EXPECT_EQ(stage.timeUps, 1);
    for (MobBehavior* mob : mobs) EXPECT_EQ(mob->Current(), MobBehavior::State::Excited);
    stage.Swallow(*mobs[1]);
    EXPECT_EQ(stage.counted, 0);
    EXPECT_FLOAT_EQ(stage.runtime->LevelProgressPercentage.Value(), MobController::kEndProgress);
}

// Only the hole's mover meets a creature's layer: a prop or a bundle rolling into one swallows nothing.
TEST(MobStage, OnlyTheHoleMoverSwallowsACreature) {
    Stage stage(1);
    stage.Start();
    MobBehavior* mob = stage.Creatures().at(0);
    mob->Init({});  // nowhere to go: it idles where it stands
    const glm::vec3 at = mob->GetTransform().Position();
    GameObject& prop = stage.world.CreateObject("Prop");
    prop.SetLayer(hole_layers::kCollectible);
    prop.GetTransform().SetPosition(at);
    prop.AddComponent<Rigidbody>();
    prop.AddComponent<Collider>(physics::Shape::Sphere(0.5f));
    stage.Frames(5);
    EXPECT_FALSE(mob->consumed);
    stage.HoleMover(at);
    stage.Frames(5);
    EXPECT_TRUE(mob->consumed);
    EXPECT_EQ(stage.counted, 1);
}

// A wander point where the creature stands, or the hole straight below it: no pose that is not a number.
TEST(MobStage, DegenerateTargetsLeaveAFinitePose) {
    Stage stage(1);
    stage.controller->wanderPoints = {stage.controller->mobSpawnPoints[0]};
    stage.Start();
    MobBehavior* mob = stage.Creatures().at(0);
    mob->Init({&mob->GetTransform()});  // its own spot
    for (int i = 0; i < 300; ++i) {
        stage.Frames(1);
        ASSERT_TRUE(Finite(mob->GetTransform().Position()));
        ASSERT_TRUE(Finite(mob->GetTransform().Rotation()));
        ASSERT_NE(mob->Current(), MobBehavior::State::Walk);  // it idles again at once
    }
    GameObject& below = stage.world.CreateObject("Below");
    below.GetTransform().SetPosition(mob->GetTransform().Position() - glm::vec3(0.0f, 1.0f, 0.0f));
    below.AddComponent<Collider>(physics::Shape::Sphere(0.2f));
    mob->OnTriggerEnter(*below.GetComponent<Collider>());
    for (int i = 0; i < 60; ++i) {
        stage.Frames(1);
        ASSERT_TRUE(Finite(mob->GetTransform().Position()));
        ASSERT_TRUE(Finite(mob->GetTransform().Rotation()));
        ASSERT_TRUE(Finite(mob->GetTransform().LocalScale()));
    }
    EXPECT_NEAR(mob->GetTransform().LocalScale().x, MobBehavior::kFallScale, 1e-4f);
}

// A walk covers the ground at 1.5 units per second and ends facing the target.
TEST(MobStage, EachCreatureWalksOnItsOwnDrawsWhateverElseDrawsFromTheGame) {
    // One creature swallowed a frame sooner, or any other draw from the game's source mid-stage, leaves the
    // others' walks as they were.
    Random drawsA{5};
    Random drawsB{5};
    Stage a(4);
    Stage b(4);
    a.context.random = &drawsA;
    b.context.random = &drawsB;
    for (Stage* stage : {&a, &b}) {
        stage->controller->InitialSpawnMob();
        stage->Frames(70);
    }
    for (int i = 0; i < 10; ++i) drawsB.Value();
    for (Stage* stage : {&a, &b}) {
        stage->controller->ActiveMob();
        stage->controller->StartSpawnMobRoutine();
        stage->Frames(400);
    }
    const auto creaturesA = a.Creatures();
    const auto creaturesB = b.Creatures();
    ASSERT_EQ(creaturesA.size(), creaturesB.size());
    for (std::size_t i = 0; i < creaturesA.size(); ++i)
        EXPECT_EQ(creaturesA[i]->GetTransform().Position(), creaturesB[i]->GetTransform().Position()) << i;
}

TEST(MobStage, WalksToItsTargetAtWalkingSpeedFacingIt) {
    Stage stage(1);
    stage.Start();
    MobBehavior* mob = stage.Creatures().at(0);
    // Once it stands idle, the only place left to walk to is a target beside it.
    while (mob->Current() != MobBehavior::State::Idle) stage.Frames(1);
    GameObject& target = stage.world.CreateObject("Target");
    target.GetTransform().SetPosition(mob->GetTransform().Position() + glm::vec3(3.0f, 0.0f, 0.0f));
    mob->Init({&target.GetTransform()});
    // Wait for the next walk to begin, then time it.
    while (mob->Current() != MobBehavior::State::Walk || mob->Target() != &target.GetTransform())
        stage.Frames(1);
    const glm::vec3 from = mob->GetTransform().Position();
    const glm::vec3 to = target.GetTransform().Position();
    int frames = 0;
    while (mob->Current() == MobBehavior::State::Walk) {
        stage.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * 0.02, glm::length(to - from) / MobBehavior::kWalkSpeed, 0.05);
    EXPECT_LT(glm::length(mob->GetTransform().Position() - to), 0.05f);
    const glm::vec3 forward = mob->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 way = glm::normalize(glm::vec3(to.x - from.x, 0.0f, to.z - from.z));
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(forward.x, 0.0f, forward.z)), way), 0.9f);
    EXPECT_EQ(mob->animator->Current(), "Idle");
}

}  // namespace
}  // namespace sinkhole
