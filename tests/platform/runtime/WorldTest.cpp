// WorldTest.cpp: the step order with systems and routines, services, finding, routines owned by components.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/log/Log.h"
#include "platform/runtime/StaticReset.h"

namespace sinkhole::test {
namespace {

using Lines = std::vector<std::string>;
// Drives a World by hand through FixedStep and Update and checks what runs, in which order, and
// what stops. Components, systems and routines write lines into one shared Journal, so the order
// across all three can be read from a single list. The journal is declared before the world in
// each test that uses one, so it is still alive while the world tears its objects down. The later
// tests leave the journal out and check services, searches, and how worlds nest and reset statics.
constexpr double kFrame = 1.0 / 60.0;

// Keeps only a pointer to the journal, so the journal has to outlive every call made to the
// system.
struct RecordingSystem : IWorldSystem {
    Journal* journal;
    std::string name;
    RecordingSystem(Journal& j, std::string n) : journal(&j), name(std::move(n)) {}
    void OnFixedStep(double) override { journal->Add(name + ".fixed"); }
    void OnFrame(double, double) override { journal->Add(name + ".frame"); }
};

// Waits before it writes, so starting the routine adds no line by itself. The loop has no exit:
// the routine ends only when something stops it. The journal reference lives on in the suspended
// routine, so the journal must outlive it.
Routine EveryFixedStep(Journal& journal) {
    for (;;) {
        co_await WaitFixedStep{};
        journal.Add("R.fixed");
    }
}

// Adds one line per Update while it runs, which lets a test count lines to see whether the routine
// is still alive.
Routine EveryFrame(Journal& journal) {
    for (;;) {
        co_await WaitFrames{1};
        journal.Add("R.frame");
    }
}

TEST(World, FixedStepAndFrameRunTheirPartsInOrder) {
    Journal journal;
    World world;
    RecordingSystem tweens(journal, "Late");
    RecordingSystem physics(journal, "Early");
    // The system with order 10 is added before the one with order 0, so the expected "Early"
    // before "Late" can come only from the number and not from the order of adding.
    world.AddSystem(tweens, 10);
    world.AddSystem(physics, 0);
    GameObject& a = world.CreateObject("A");
    Recorder& recorder = a.AddComponent<Recorder>(journal);
    recorder.StartRoutine(EveryFixedStep(journal));
    recorder.StartRoutine(EveryFrame(journal));
    // Drops anything written during set-up, so the list below starts with the first step.
    journal.Clear();

    world.FixedStep(0.02);
    world.Update(kFrame, kFrame);
    // Routines sit in different places in the two halves: after the systems in the fixed step, but
    // between components and systems in the frame. "A.start" appears once, ahead of the
    // component's first fixed step.
    EXPECT_EQ(journal.lines, (Lines{"A.start", "A.fixed", "Early.fixed", "Late.fixed", "R.fixed", "A.frame",
                                    "R.frame", "Early.frame", "Late.frame"}));

    journal.Clear();
    world.Destroy(recorder);
    // Takes effect for the very next step: no "Early" line follows.
    world.RemoveSystem(physics);
    world.FixedStep(0.02);
    world.Update(kFrame, kFrame);
    // The destroyed component's routines stopped at once; its teardown comes at the end of the frame.
    EXPECT_EQ(journal.lines, (Lines{"Late.fixed", "Late.frame", "A.disable", "A.destroy"}));
}

// One way to stop a routine. The act gets both the parent and the component, so a case can work on
// either end of the hierarchy.
struct StopCase {
    const char* name;
    std::function<void(World&, GameObject& parent, Component& c)> act;
};

TEST(World, RoutinesStopWithTheirComponent) {
    const StopCase cases[] = {
        {"component disabled", [](World&, GameObject&, Component& c) { c.SetEnabled(false); }},
        {"object deactivated", [](World&, GameObject&, Component& c) { c.Object().SetActive(false); }},
        {"parent deactivated", [](World&, GameObject& p, Component&) { p.SetActive(false); }},
        {"component destroyed", [](World& w, GameObject&, Component& c) { w.Destroy(c); }},
        {"parent destroyed", [](World& w, GameObject& p, Component&) { w.Destroy(p); }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        World world;
        GameObject& parent = world.CreateObject("P");
        // The recorder gets no journal here, so each line counted below comes from the routine. It
        // sits on a child object so that the parent cases must reach it through the hierarchy.
        Recorder& recorder = world.CreateObject("A", &parent.GetTransform()).AddComponent<Recorder>();
        ASSERT_TRUE(recorder.StartRoutine(EveryFrame(journal)));
        world.Update(kFrame, kFrame);
        // Proves the routine was running before the act; without this, a routine that never ran
        // would pass the checks below.
        ASSERT_EQ(journal.lines.size(), 1U);
        c.act(world, parent, recorder);
        world.Update(kFrame, kFrame);
        world.Update(kFrame, kFrame);
        EXPECT_EQ(journal.lines.size(), 1U);
        // Tells a stopped routine from one that is merely skipped while its component is off.
        EXPECT_EQ(world.Routines().RunningCount(), 0U);
    }
}

TEST(World, RoutinesDoNotStartOnInactiveObjects) {
    log::Capture capture;
    Journal journal;
    World world;
    GameObject& a = world.CreateObject("A");
    Recorder& recorder = a.AddComponent<Recorder>();
    a.SetActive(false);
    // A refused start is reported twice over: by the false result and by a log line that names the
    // object. The capture has to exist before this call to see that line.
    EXPECT_FALSE(recorder.StartRoutine(EveryFrame(journal)));
    EXPECT_EQ(capture.Count("cannot start on 'A'"), 1);
}

TEST(World, ServicesByType) {
    struct Audio {
        int volume = 3;
    };
    struct Haptics {};
    World world;
    Audio audio;
    EXPECT_EQ(world.GetService<Audio>(), nullptr);
    world.SetService(&audio);
    EXPECT_EQ(world.GetService<Audio>(), &audio);
    EXPECT_EQ(world.GetService<Haptics>(), nullptr);
    // The world offers its own clock as a service without any SetService call.
    EXPECT_EQ(world.GetService<GameTime>(), &world.Clock());
    // Setting null takes the service away. The type must be spelled out because a bare nullptr
    // gives the template nothing to deduce it from.
    world.SetService<Audio>(nullptr);
    EXPECT_EQ(world.GetService<Audio>(), nullptr);
}

TEST(World, FindingSkipsInactiveUnlessAsked) {
    struct Manager : Component {};
    World world;
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetTag("Player");
    Manager& inactive = hidden.AddComponent<Manager>();
    hidden.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Manager>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Manager>(true), &inactive);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr);

    GameObject& shown = world.CreateObject("Shown");
    shown.SetTag("Player");
    Manager& active = shown.AddComponent<Manager>();
    GameObject& child = world.CreateObject("Child", &shown.GetTransform());
    Manager& inChild = child.AddComponent<Manager>();
    EXPECT_EQ(world.FindObjectOfType<Manager>(), &active);
    EXPECT_EQ(world.FindObjectsOfType<Manager>().size(), 2U);
    // Three with inactive ones included: the hidden object's, the shown one's and the child's.
    EXPECT_EQ(world.FindObjectsOfType<Manager>(true).size(), 3U);
    EXPECT_EQ(world.FindWithTag("Player"), &shown);
    EXPECT_EQ(world.Find("Child"), &child);
    EXPECT_EQ(world.Find("Shown/Child"), &child);
    EXPECT_EQ(world.Find("Hidden/Child"), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Manager>(), &inChild);
    // The grandchild has no Manager of its own, so the search climbs and stops at the nearest one,
    // not at the one on "Shown". The line above shows that the search begins with the object
    // itself.
    EXPECT_EQ(world.CreateObject("Grandchild", &child.GetTransform()).GetComponentInParent<Manager>(), &inChild);
    // The object's own component counts as well as the child's, hence 2, and 1 once the child is
    // inactive.
    EXPECT_EQ(shown.GetComponentsInChildren<Manager>().size(), 2U);
    child.SetActive(false);
    EXPECT_EQ(shown.GetComponentsInChildren<Manager>().size(), 1U);
    EXPECT_EQ(shown.GetComponentsInChildren<Manager>(true).size(), 2U);
}

TEST(World, EachWorldStartsFromResetStaticsAndIsCurrentWhileAlive) {
    static int instanceCount = 0;
    static bool registered = false;
    // Keeps the reset from being registered again if the test runs more than once in one process.
    if (!registered) {
        RegisterStaticReset([] { instanceCount = 0; });
        registered = true;
    }
    {
        World world;
        EXPECT_EQ(World::Current(), &world);
        instanceCount = 5;
        {
            World inner;
            EXPECT_EQ(World::Current(), &inner);
            // Creating the inner world ran the registered reset, which took the count from 5 back
            // to 0.
            EXPECT_EQ(instanceCount, 0);
            instanceCount = 2;
        }
        EXPECT_EQ(World::Current(), &world);
    }
    EXPECT_EQ(World::Current(), nullptr);
    // Worlds that end out of order leave the newest live one current.
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    // Ends the older world while the newer one is current; the current pointer must stay with the
    // newer.
    first.reset();
    EXPECT_EQ(World::Current(), second.get());
    second.reset();
    EXPECT_EQ(World::Current(), nullptr);
    EXPECT_EQ(instanceCount, 0);
}

}  // namespace
}  // namespace sinkhole::test
