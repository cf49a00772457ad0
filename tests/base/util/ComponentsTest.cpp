// ComponentsTest.cpp: pool access by name, timed removal, constant rotation and the manager lookups.
#include <gtest/gtest.h>

#include "base/config/ConfigManager.h"
#include "base/util/AutoDestroy.h"
#include "base/util/AutoRotate.h"
#include "base/util/PoolHelper.h"
#include "base/util/QFBehavior.h"
#include "platform/log/Log.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/ObjectPool.h"
#include "platform/runtime/TemplateLibrary.h"

namespace sinkhole {
namespace {

// Drives small pieces of a World by hand, in steps of 0.02 s, so fifty frames make one second of
// game time. The fixture gives each test a fresh World with the timed components registered.
// Templates come from inline JSON through Load, objects come from PoolHelper, Instantiate or
// CreateObject, and Frame moves the clock. The checks then read what is left behind: active flags,
// parked counts, rotations or a captured warning.
constexpr double kFrame = 0.02;

struct ComponentsTest : ::testing::Test {
    World world;

    // Both types are registered before a test body runs, because the JSON templates below name
    // them by their type text.
    void SetUp() override {
        AutoDestroy::Register(world.Registry());
        AutoRotate::Register(world.Registry());
    }
    std::shared_ptr<const Template> Load(const char* text) {
        return world.Templates().Load(Json::parse(text), "test.json");
    }
    void Frame() { world.Update(kFrame, kFrame); }
};

TEST(PoolHelperTest, InstanceNamesGiveTheirPool) {
    struct Case {
        const char* instance;
        const char* pool;
    };
    // Every trailing "(Clone)" is dropped, so a clone of a clone still leads to "Coin". A name
    // that is nothing but the suffix stays whole instead of becoming empty.
    const Case cases[] = {
        {"Coin(Clone)", "Coin"},
        {"Coin(Clone)(Clone)", "Coin"},
        {"Coin", "Coin"},
        {"(Clone)", "(Clone)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PoolHelper::PoolNameOfInstance(c.instance), c.pool) << c.instance;
}

TEST_F(ComponentsTest, SpawnAndDespawnGoThroughThePoolNamedAfterTheTemplate) {
    const auto coin = Load(R"({"name": "Coin"})");
    GameObject& parent = world.CreateObject("Pile");
    Transform& first =
        PoolHelper::Spawn(world, coin, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), &parent.GetTransform());
    EXPECT_EQ(first.Object().Name(), "Coin(Clone)");
    EXPECT_EQ(first.Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(first.Parent(), &parent.GetTransform());
    // The test sets up no pool itself: after the first Spawn one exists under the template's name,
    // "Coin", not under the instance's name "Coin(Clone)".
    Pool* pool = world.Pools().Find("Coin");
    ASSERT_NE(pool, nullptr);

    // Despawn gets from "Coin(Clone)" back to the pool "Coin". It parks the object without
    // destroying it, so the reference `first` stays usable for the checks that follow.
    EXPECT_TRUE(PoolHelper::Despawn(first.Object()));
    EXPECT_EQ(pool->ParkedCount(), 1);
    EXPECT_FALSE(first.Object().ActiveSelf());
    // The parked instance is handed out again, at the origin when no pose is given.
    Transform& again = PoolHelper::Spawn(world, coin);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.Position(), glm::vec3(0.0f));
    EXPECT_EQ(pool->ParkedCount(), 0);
}

TEST_F(ComponentsTest, DespawnWithoutAPoolWarnsAndLeavesTheObject) {
    // The capture has to exist before Despawn runs, or the warning would be missed. The warning
    // carries the stripped name, "Stray".
    log::Capture capture;
    GameObject& stray = world.CreateObject("Stray(Clone)");
    EXPECT_FALSE(PoolHelper::Despawn(stray));
    EXPECT_TRUE(stray.ActiveSelf());
    EXPECT_EQ(capture.Count("no pool named Stray"), 1);
}

TEST_F(ComponentsTest, AutoDestroyDisablesInTheFirstFrameAfterTheTimeOutAndRestartsWhenEnabled) {
    GameObject& spark = world.CreateObject("Spark");
    auto& timer = spark.AddComponent<AutoDestroy>();
    timer.timeOut = 2.0f;
    timer.typeDestroy = TypeDestroy::Disable;
    // The second round checks the restart: SetActive(true) at the end of the first must begin a
    // new full wait. A timer that kept its old elapsed time would switch the object off at once
    // and fail the check inside the loop.
    for (int round = 0; round < 2; ++round) {
        const double start = world.Time();
        int frames = 0;
        // Two seconds take about 100 frames, so the limit of 200 only ends the loop if the timer
        // never fires.
        while (spark.ActiveSelf() && frames < 200) {
            Frame();
            ++frames;
            // The due moment is worked out from the world's own clock, not from a frame count,
            // since adding 0.02 repeatedly may land slightly beside 2.0. Being strictly greater
            // matters: at exactly 2.0 s the object must still be on.
            const bool due = world.Time() - start > 2.0;
            ASSERT_EQ(spark.ActiveSelf(), !due)
                << "round " << round << " at " << world.Time() - start << " s";
        }
        EXPECT_NEAR(world.Time() - start, 2.0, kFrame + 1e-9) << round;
        Frame();  // stays off
        EXPECT_FALSE(spark.ActiveSelf());
        spark.SetActive(true);  // a new two seconds
    }
}

TEST_F(ComponentsTest, AutoDestroyFromATemplateDespawnsAndRestartsOnSpawn) {
    const auto puff = Load(R"({"name": "Puff", "components": [
        {"type": "AutoDestroy", "timeOut": 0.5, "typeDestroy": "Despawn", "pool": "None"}]})");
    Transform& instance = PoolHelper::Spawn(world, puff);
    // 30 frames are 0.6 s, past the 0.5 s time-out. With "pool" set to "None" the instance still
    // lands in the pool named after its template.
    for (int i = 0; i < 30; ++i) Frame();
    Pool* pool = world.Pools().Find("Puff");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->ParkedCount(), 1);

    // The one parked instance is handed out again, so `instance` refers to the object now in play.
    // Its timer must count from this spawn: still on after 0.4 s, off by 0.6 s.
    PoolHelper::Spawn(world, puff);
    for (int i = 0; i < 20; ++i) Frame();  // 0.4 s: not yet
    EXPECT_TRUE(instance.Object().ActiveSelf());
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(instance.Object().ActiveSelf());
}

TEST_F(ComponentsTest, AutoDestroyCanDestroy) {
    GameObject& smoke = world.CreateObject("Smoke");
    auto& timer = smoke.AddComponent<AutoDestroy>();
    timer.timeOut = 0.1f;
    timer.typeDestroy = TypeDestroy::Destroy;
    // The handle turns false once its object is destroyed, whereas using the plain reference
    // `smoke` after the loop would touch a dead object.
    const Ref<GameObject> handle = RefOf(smoke);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(handle);
}

TEST_F(ComponentsTest, AutoRotateTurnsOneAxisAndKeepsTheOthers) {
    const auto fan = Load(R"({"name": "Fan", "rotation": [30, 0, 0],
                              "components": [{"type": "AutoRotate", "axis": "Y", "speed": 45}]})");
    GameObject& object = world.Instantiate(*fan);
    for (int i = 0; i < 50; ++i) Frame();  // one second
    const auto* rotate = object.GetComponent<AutoRotate>();
    ASSERT_NE(rotate, nullptr);
    EXPECT_NEAR(rotate->Angle(), 45.0f, 1e-3f);
    const glm::quat expected = Transform::EulerToQuat(glm::vec3(30, 45, 0));
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared: 1 means equal whichever sign came out.
    EXPECT_NEAR(std::abs(glm::dot(object.GetTransform().LocalRotation(), expected)), 1.0f, 1e-5f);
}

// Adds nothing of its own; it only makes QFBehavior's lookups callable on a real object.
struct Probe : QFBehavior {};

TEST_F(ComponentsTest, ManagersAreFoundOnceTheyAreServices) {
    auto& probe = world.CreateObject("Probe").AddComponent<Probe>();
    EXPECT_EQ(probe.Cfg(), nullptr);
    EXPECT_EQ(probe.Gm(), nullptr);
    ConfigManager config;
    // The same probe got null a moment ago, so a failed lookup must not be remembered.
    world.SetService<ConfigManager>(&config);
    EXPECT_EQ(probe.Cfg(), &config);
}

}  // namespace
}  // namespace sinkhole
