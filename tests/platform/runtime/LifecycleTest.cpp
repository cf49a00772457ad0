// LifecycleTest.cpp: the order of component steps across activation, parents, children and fixed steps.
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"

namespace sinkhole {
// The physics piece defines the real one; trigger delivery only needs something to pass along.
class Collider : public Component {};
}  // namespace sinkhole

namespace sinkhole::test {
namespace {

using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;

// One scenario: the script acts on a fresh world and the journal must then equal the expected
// lines exactly, so a missing, extra or misplaced step fails the row. A script may add "--" itself
// to separate what happened at once from what came with a later call.
struct LifecycleCase {
    const char* name;
    std::function<void(World&, Journal&)> script;
    Lines expected;
};

// On an active object, create and enable have already run when this returns. A hook set on the
// result with When can therefore catch only later steps, unless the object is still inactive.
Recorder& Add(GameObject& object, Journal& journal) { return object.AddComponent<Recorder>(journal); }

const LifecycleCase kCases[] = {
    {"added to an active object: created and enabled at once, started before the first frame",
     [](World& w, Journal& j) {
         Add(w.CreateObject("A"), j);
         j.Add("--");
         w.Update(kFrame, kFrame);
         w.Update(kFrame, kFrame);
     },
     {"A.create", "A.enable", "--", "A.start", "A.frame", "A.frame"}},
    {"a fixed step before the first frame starts the component first",
     [](World& w, Journal& j) {
         Add(w.CreateObject("A"), j);
         // The start happens here, ahead of the fixed step, so the following Update goes straight
         // to the frame.
         w.FixedStep(0.02);
         w.Update(kFrame, kFrame);
     },
     {"A.create", "A.enable", "A.start", "A.fixed", "A.frame"}},
    {"added to an inactive object: nothing until it is activated",
     [](World& w, Journal& j) {
         GameObject& a = w.CreateObject("A");
         a.SetActive(false);
         Add(a, j);
         w.Update(kFrame, kFrame);
         j.Add("--");
         a.SetActive(true);
         w.Update(kFrame, kFrame);
     },
     {"--", "A.create", "A.enable", "A.start", "A.frame"}},
    {"activating a parent wakes parent then child; a child inactive itself stays asleep",
     [](World& w, Journal& j) {
         GameObject& p = w.CreateObject("P");
         p.SetActive(false);
         GameObject& c = w.CreateObject("C", &p.GetTransform());
         GameObject& off = w.CreateObject("Off", &p.GetTransform());
         // Off carries its own inactive flag, so waking P does not reach it and its recorder logs
         // nothing.
         off.SetActive(false);
         Add(p, j);
         Add(c, j);
         Add(off, j);
         // Wakes one object completely before going down to the next: P gets create and enable,
         // then C. Starts wait for the update, where both run before either frame.
         p.SetActive(true);
         w.Update(kFrame, kFrame);
     },
     {"P.create", "P.enable", "C.create", "C.enable", "P.start", "C.start", "P.frame", "C.frame"}},
    {"deactivating a parent disables its subtree; reactivating enables again without a second create or start",
     [](World& w, Journal& j) {
         GameObject& p = w.CreateObject("P");
         GameObject& c = w.CreateObject("C", &p.GetTransform());
         Add(p, j);
         Add(c, j);
         w.Update(kFrame, kFrame);
         j.Clear();
         // Disabling takes effect at once for P and C. The update and the fixed step after it must
         // leave no line, since neither component is enabled.
         p.SetActive(false);
         w.Update(kFrame, kFrame);
         w.FixedStep(0.02);
         p.SetActive(true);
         w.Update(kFrame, kFrame);
     },
     {"P.disable", "C.disable", "P.enable", "C.enable", "P.frame", "C.frame"}},
    {"a disabled component is created but not enabled or started until enabled",
     [](World& w, Journal& j) {
         GameObject& a = w.CreateObject("A");
         a.SetActive(false);
         Recorder& r = Add(a, j);
         // Switched off while the object still sleeps; on an active object the enable line would
         // already have been logged. Activation then runs create alone, and the rest waits for
         // SetEnabled(true).
         r.SetEnabled(false);
         a.SetActive(true);
         w.Update(kFrame, kFrame);
         j.Add("--");
         r.SetEnabled(true);
         w.Update(kFrame, kFrame);
         r.SetEnabled(false);
         w.Update(kFrame, kFrame);
     },
     {"A.create", "--", "A.enable", "A.start", "A.frame", "A.disable"}},
    {"destroying a parent runs disable and destroy at the end of the frame, parent first",
     [](World& w, Journal& j) {
         GameObject& p = w.CreateObject("P");
         GameObject& c = w.CreateObject("C", &p.GetTransform());
         // P destroys itself during its own frame. C comes later in the same frame but already
         // counts as destroyed, so it logs no frame, only its teardown.
         Add(p, j).When("frame", [&w](Recorder& r) { w.Destroy(r.Object()); });
         Add(c, j);
         w.Update(kFrame, kFrame);
         // Shows that teardown is not repeated and nothing runs after it.
         w.Update(kFrame, kFrame);
     },
     {"P.create", "P.enable", "C.create", "C.enable", "P.start", "C.start", "P.frame", "P.disable", "P.destroy",
      "C.disable", "C.destroy"}},
    {"an object created during a fixed step is created at once and started before the next step",
     [](World& w, Journal& j) {
         // B appears during A's fixed step and is created and enabled there, but takes no part in
         // that step. The next one starts B before A.fixed. Only one B is expected although A
         // steps twice, so the hook fires once.
         Add(w.CreateObject("A"), j).When("fixed", [&w, &j](Recorder&) { Add(w.CreateObject("B"), j); });
         w.FixedStep(0.02);
         w.FixedStep(0.02);
         w.Update(kFrame, kFrame);
     },
     {"A.create", "A.enable", "A.start", "A.fixed", "B.create", "B.enable", "B.start", "A.fixed", "B.fixed",
      "A.frame", "B.frame"}},
    {"an object made during a frame gets its first frame on the next one, after its start",
     [](World& w, Journal& j) {
         Add(w.CreateObject("A"), j).When("frame", [&w, &j](Recorder&) { Add(w.CreateObject("B"), j); });
         // B is made while this frame is running, so its start and first frame wait for the next
         // update, where the start precedes A's frame.
         w.Update(kFrame, kFrame);
         w.Update(kFrame, kFrame);
     },
     {"A.create", "A.enable", "A.start", "A.frame", "B.create", "B.enable", "B.start", "A.frame", "B.frame"}},
    {"a component that disables itself in create is never enabled or started",
     [](World& w, Journal& j) {
         GameObject& a = w.CreateObject("A");
         // The object must be inactive when the hook is set, or create would have run before When
         // could catch it.
         a.SetActive(false);
         Add(a, j).When("create", [](Recorder& r) { r.SetEnabled(false); });
         a.SetActive(true);
         w.Update(kFrame, kFrame);
     },
     {"A.create"}},
    {"a component never created gets no destroy step",
     [](World& w, Journal& j) {
         GameObject& a = w.CreateObject("A");
         a.SetActive(false);
         Add(a, j);
         // The component was never woken, so there is nothing to undo and the expected journal is
         // empty.
         w.Destroy(a);
         w.Update(kFrame, kFrame);
     },
     {}},
    {"re-parenting under an inactive parent disables; back to a root enables",
     [](World& w, Journal& j) {
         GameObject& sleeping = w.CreateObject("S");
         sleeping.SetActive(false);
         GameObject& a = w.CreateObject("A");
         Add(a, j);
         // Both moves act at once, without an update: the first makes A inactive through its new
         // parent, the second makes it active again. Create is not repeated.
         a.GetTransform().SetParent(&sleeping.GetTransform());
         a.GetTransform().SetParent(nullptr);
     },
     {"A.create", "A.enable", "A.disable", "A.enable"}},
};

class LifecycleOrder : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, StepsComeInOrder) {
    SCOPED_TRACE(GetParam().name);
    Journal journal;  // outlives the world, which reports its last steps when it goes
    World world;
    GetParam().script(world, journal);
    EXPECT_EQ(journal.lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LifecycleCase>& info) {
                             // GoogleTest allows no spaces or punctuation in test names, so rows
                             // are numbered; the trace in the test body shows the readable name.
                             return "Case" + std::to_string(info.index);
                         });

TEST(Lifecycle, TriggerEventsWaitForStart) {
    Journal journal;  // outlives the world, which reports its last steps when it goes
    World world;
    GameObject& other = world.CreateObject("Other");
    Collider& collider = other.AddComponent<Collider>();

    // Logs trigger events into the same journal as the inherited steps, so their order relative to
    // start can be checked.
    struct Catcher : Recorder {
        using Recorder::Recorder;
        void OnTriggerEnter(Collider&) override { Log()->Add("T.enter"); }
        void OnTriggerExit(Collider&) override { Log()->Add("T.exit"); }
    };
    GameObject& t = world.CreateObject("T");
    Catcher& catcher = t.AddComponent<Catcher>(journal);
    // Created this step and not yet started: delivery starts it first.
    t.SendTriggerEnter(collider);
    catcher.SetEnabled(false);
    t.SendTriggerExit(collider);  // disabled components hear nothing
    EXPECT_EQ(journal.lines, (Lines{"T.create", "T.enable", "T.start", "T.enter", "T.disable"}));
}

// Whether a type has a frame step is decided at compile time from what it overrides. An override
// inherited from a base class must count, and frame and fixed steps are judged separately.
TEST(Lifecycle, ComponentWithoutFrameStepIsNotDispatched) {
    struct Quiet : Component {};
    struct Busy : Component {
        int frames = 0;
        void OnFrame(double) override { ++frames; }
    };
    struct BusyChild : Busy {};
    static_assert(!detail::OverridesFrame<Quiet>());
    static_assert(detail::OverridesFrame<Busy>());
    static_assert(detail::OverridesFrame<BusyChild>());
    static_assert(!detail::OverridesFixedStep<Busy>());

    World world;
    GameObject& a = world.CreateObject("A");
    a.AddComponent<Quiet>();
    BusyChild& busy = a.AddComponent<BusyChild>();
    world.Update(kFrame, kFrame);
    world.Update(kFrame, kFrame);
    // One call per update, including the first, in which the component is also started.
    EXPECT_EQ(busy.frames, 2);
}

}  // namespace
}  // namespace sinkhole::test
