// PoolTest.cpp: spawning and despawning through named pools, with the hooks and growth on demand.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/log/Log.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/ObjectPool.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/TemplateLibrary.h"

namespace sinkhole::test {
namespace {

using Lines = std::vector<std::string>;

// Remembers where its object stood when it was enabled.
struct PoseProbe : Component {
    // A value no test spawns at, so a probe that was never enabled cannot pass for one enabled at
    // the right place.
    glm::vec3 enabledAt{-1.0F};
    void OnEnable() override { enabledAt = GetTransform().Position(); }
};

// A world with one template, Coin, that has a child called Shine. Asking for a pool by the
// template's name creates it, with no instances prepared.
struct Pools : testing::Test {
    Journal journal;
    World world;
    Pool* coins = nullptr;

    void SetUp() override {
        // The template refers to component types by these strings, so they are registered before
        // it is loaded.
        world.Registry().Register<Recorder>("Recorder");
        world.Registry().Register<PoseProbe>("PoseProbe");
        world.Templates().Load(Json::parse(R"({"name": "Coin", "components": [{"type": "Recorder"}, {"type": "PoseProbe"}],
                                                "children": [{"name": "Shine", "components": [{"type": "Recorder"}]}]})"),
                               "coin.json");
        coins = world.Pools().Get("Coin");
        ASSERT_NE(coins, nullptr);
    }
};

// Recorders made from templates have no journal: prewarm one instance and hand it ours.
class JournalingPools : public Pools {
protected:
    // The journal is handed over while the instance still sleeps, so its very first create and
    // enable are recorded.
    void SetUp() override {
        Pools::SetUp();
        coins->Prewarm(1);
        for (GameObject* object : world.Objects()) {
            for (Recorder* r : object->GetComponentsInChildren<Recorder>(true)) r->SetJournal(journal);
        }
    }
};

TEST_F(JournalingPools, SpawnWakesAtThePoseAndDespawnParks) {
    EXPECT_EQ(coins->ParkedCount(), 1);
    EXPECT_TRUE(journal.lines.empty()) << "a prewarmed instance stays asleep";

    GameObject& holder = world.CreateObject("Holder");
    // The pose must be set before the instance wakes, as the probe reads its position in OnEnable.
    // The spawned calls come last, once the coin and its child are both enabled.
    GameObject& coin = coins->Spawn({3, 0, 4}, glm::quat(1, 0, 0, 0), &holder.GetTransform());
    EXPECT_EQ(coin.Name(), "Coin(Clone)");
    EXPECT_TRUE(coin.ActiveInHierarchy());
    EXPECT_EQ(coin.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(coin.GetComponent<PoseProbe>()->enabledAt, glm::vec3(3, 0, 4));
    EXPECT_EQ(journal.lines, (Lines{"Coin(Clone).create", "Coin(Clone).enable", "Shine.create", "Shine.enable",
                                    "Coin(Clone).spawned", "Shine.spawned"}));
    EXPECT_EQ(coins->SpawnedCount(), 1);
    EXPECT_EQ(coins->ParkedCount(), 0);

    journal.Clear();
    // The despawned calls run while the objects are still enabled; disabling follows.
    EXPECT_TRUE(world.Pools().Despawn(coin));
    EXPECT_FALSE(coin.ActiveInHierarchy());
    EXPECT_TRUE(coin.InPool());
    EXPECT_EQ(journal.lines,
              (Lines{"Coin(Clone).despawned", "Shine.despawned", "Coin(Clone).disable", "Shine.disable"}));

    journal.Clear();
    // Reuses the parked coin: its old parent is dropped, and create does not run a second time.
    GameObject& again = coins->Spawn({1, 1, 1});
    EXPECT_EQ(&again, &coin);
    EXPECT_EQ(again.GetTransform().Parent(), nullptr);
    EXPECT_EQ(journal.lines, (Lines{"Coin(Clone).enable", "Shine.enable", "Coin(Clone).spawned", "Shine.spawned"}));
}

TEST_F(Pools, GrowsOnDemandAndForgetsInstancesDestroyedElsewhere) {
    GameObject& a = coins->Spawn();
    GameObject& b = coins->Spawn();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(coins->SpawnedCount(), 2);

    world.Destroy(a);
    // The count falls as soon as the object is marked destroyed, before the frame ends.
    EXPECT_EQ(coins->SpawnedCount(), 1);
    world.Update(0.02, 0.02);
    coins->Despawn(b);
    // With b parked, this spawn takes it back; the next finds nothing parked and has to build a
    // new instance.
    EXPECT_EQ(&coins->Spawn(), &b);
    GameObject& c = coins->Spawn();
    EXPECT_NE(&c, &b);
}

TEST_F(Pools, RefusesStrangersAndDoubleDespawns) {
    log::Capture capture;
    GameObject& coin = coins->Spawn();
    EXPECT_TRUE(coins->Despawn(coin));
    EXPECT_FALSE(coins->Despawn(coin));
    GameObject& stranger = world.CreateObject("Stranger");
    // The stranger is refused by the pool and by the world's Pools, which gives the two "was not
    // made by" messages counted below.
    EXPECT_FALSE(coins->Despawn(stranger));
    EXPECT_FALSE(world.Pools().Despawn(stranger));
    EXPECT_EQ(capture.Count("already back in pool"), 1);
    EXPECT_EQ(capture.Count("was not made by"), 2);
    EXPECT_EQ(world.Pools().Get("Nothing"), nullptr);
    EXPECT_EQ(capture.Count("no pool and no template named 'Nothing'"), 1);
}

TEST_F(Pools, ParkedInstancesSurviveSceneLoadsAndSpawnedOnesGoWithTheirScene) {
    world.Scenes().Register(1, "Gameplay", nullptr);
    GameObject& parked = coins->Spawn();
    // Spawned while the first coin is still out, so it is a second instance. One is then parked
    // and one left in the scene before the load.
    Ref<GameObject> spawned = RefOf(coins->Spawn());
    coins->Despawn(parked);
    Ref<GameObject> parkedRef = RefOf(parked);

    ASSERT_TRUE(world.Scenes().LoadNow(1));
    EXPECT_EQ(spawned, nullptr);
    EXPECT_NE(parkedRef, nullptr);
    // The kept instance is still usable: the pool hands out the same object again.
    EXPECT_EQ(&coins->Spawn(), &parked);
}

}  // namespace
}  // namespace sinkhole::test
