// SceneTest.cpp: scenes by index, a load held at 0.9 until activation is allowed, survivors and hooks.
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "platform/log/Log.h"
#include "platform/runtime/SceneManager.h"

namespace sinkhole::test {
namespace {

using Lines = std::vector<std::string>;
constexpr double kFrame = 1.0 / 30.0;

// Both scenes put one Recorder into the same journal, so a single list shows the order of steps
// across a scene change. Scene 0 holds "Manager" and scene 1 holds "Level"; each test starts with
// scene 0 already active.
struct Scenes : testing::Test {
    Journal journal;
    World world;
    std::vector<int> loaded;

    void SetUp() override {
        world.Scenes().Register(0, "Splash", [this](World& w) { w.CreateObject("Manager").AddComponent<Recorder>(journal); });
        world.Scenes().Register(
            1, "Gameplay", [this](World& w) { w.CreateObject("Level").AddComponent<Recorder>(journal); }, 3);
        // Added before the first load, so that load is recorded too. This is why the expected
        // lists in the tests begin with 0.
        world.Scenes().AddLoadedHook([this](int index) { loaded.push_back(index); });
        ASSERT_TRUE(world.Scenes().LoadNow(0));
        // Drops the steps "Manager" logged while it was being set up. The indices in `loaded` are
        // kept.
        journal.Clear();
    }
};

TEST_F(Scenes, LoadIsHeldAtNineTenthsUntilActivationIsAllowed) {
    GameObject* manager = world.Find("Manager");
    ASSERT_NE(manager, nullptr);
    world.KeepAcrossLoads(*manager);
    GameObject& splashProp = world.CreateObject("SplashProp");
    splashProp.AddComponent<Recorder>(journal);
    // A Ref compares equal to nullptr once its object is gone, so it can still be asked after the
    // load. The plain reference would dangle by then.
    Ref<GameObject> prop = RefOf(splashProp);

    std::shared_ptr<SceneLoad> load = world.Scenes().LoadAsync(1);
    ASSERT_NE(load, nullptr);
    load->SetAllowActivation(false);

    // Frame by frame, as the loading routine watches it.
    const float expected[] = {0.3F, 0.6F, 0.9F, 0.9F, 0.9F, 0.9F};
    // Three updates climb by 0.3 each, and three more stay at 0.9 because activation is off. The
    // load must not report itself done in any of the six.
    for (float progress : expected) {
        world.Update(kFrame, kFrame);
        EXPECT_NEAR(load->Progress(), progress, 1e-5F);
        EXPECT_FALSE(load->Done());
    }
    // While the load is held, nothing of scene 1 exists yet, the old scene's prop still lives and
    // the loaded hook has not run again.
    EXPECT_EQ(world.Find("Level"), nullptr);
    EXPECT_NE(prop, nullptr);
    EXPECT_EQ(loaded, (std::vector<int>{0}));

    load->SetAllowActivation(true);
    // The load already waits at 0.9, so this one update is enough to activate it.
    world.Update(kFrame, kFrame);
    EXPECT_TRUE(load->Done());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0F);
    EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
    EXPECT_EQ(world.Scenes().ActiveIndex(), 1);
    EXPECT_EQ(prop, nullptr);

    GameObject* level = world.Find("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->SceneIndex(), 1);
    // The same pointer as before the load: the survivor is carried over, not built again by scene
    // 0's function.
    EXPECT_EQ(world.Find("Manager"), manager);
    // The survivor was neither disabled nor destroyed; the old scene went before the new one came.
    const Lines& lines = journal.lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Manager.disable"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Manager.destroy"), 0);
    // The earlier updates have filled the journal with other steps, so only its tail is compared.
    // It ends at "Level.enable": the new object gets no start or frame step in the update that
    // activates its scene.
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()),
              (Lines{"SplashProp.disable", "SplashProp.destroy", "Level.create", "Level.enable"}));
}

TEST_F(Scenes, SurvivorsKeepTheirChildrenAndReparentedRootsKeepTheirScene) {
    GameObject& keeper = world.CreateObject("Keeper");
    GameObject& child = world.CreateObject("Child", &keeper.GetTransform());
    world.KeepAcrossLoads(child);  // marks its root
    // Created under a root that is already marked, so it becomes a survivor without being marked
    // itself.
    GameObject& leaver = world.CreateObject("Leaver", &keeper.GetTransform());
    leaver.GetTransform().SetParent(nullptr);  // a root again, still a survivor
    Ref<GameObject> childRef = RefOf(child);
    Ref<GameObject> leaverRef = RefOf(leaver);

    ASSERT_TRUE(world.Scenes().LoadNow(1));
    EXPECT_NE(childRef, nullptr);
    EXPECT_TRUE(keeper.SurvivesSceneLoads());
    EXPECT_NE(leaverRef, nullptr);

    // Joining the active scene ends its survival, so the next load destroys it, while the child
    // under the keeper lives on.
    world.MoveToActiveScene(leaver);
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    EXPECT_EQ(leaverRef, nullptr);
    EXPECT_NE(childRef, nullptr);
}

TEST_F(Scenes, UnknownIndexIsAnErrorAndLoadsQueue) {
    log::Capture capture;
    EXPECT_EQ(world.Scenes().LoadAsync(7), nullptr);
    EXPECT_FALSE(world.Scenes().LoadNow(7));
    // One message from the refused LoadAsync and one from the refused LoadNow.
    EXPECT_EQ(capture.Count("no scene with index 7"), 2);

    auto first = world.Scenes().LoadAsync(1);
    auto second = world.Scenes().LoadAsync(0);
    int frames = 0;
    // The cap of 20 ends the test with a failure instead of a hang if the second load never
    // finishes.
    while (!second->Done() && frames < 20) {
        world.Update(kFrame, kFrame);
        ++frames;
    }
    EXPECT_TRUE(first->Done());
    EXPECT_EQ(loaded, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(frames, 4 + 4);  // three frames to 0.9 and one to activate, for each
    EXPECT_FALSE(world.Scenes().Loading());
}

TEST_F(Scenes, LoadNowFromAComponentWaitsForTheEndOfTheFrame) {
    // The component that asks belongs to the scene being replaced; it must outlive its own step.
    struct Switcher : Component {
        // Points at the test's own counter, which can still be read after the component is
        // destroyed.
        int* framesAfterAsking;
        explicit Switcher(int& counter) : framesAfterAsking(&counter) {}
        void OnFrame(double) override {
            GetWorld().Scenes().LoadNow(1);
            // Runs after LoadNow has returned, so it touches the component's own member. If the
            // scene were replaced inside the call, `this` would already be gone here.
            ++*framesAfterAsking;
        }
    };
    int frames = 0;
    world.CreateObject("Switch").AddComponent<Switcher>(frames);
    // This one update starts the component, runs its frame step and then replaces the scene, so
    // the counter stops at 1.
    world.Update(kFrame, kFrame);  // starts it
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(world.Scenes().ActiveIndex(), 1);
    EXPECT_EQ(world.Find("Switch"), nullptr);
    EXPECT_NE(world.Find("Level"), nullptr);
    EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace sinkhole::test
