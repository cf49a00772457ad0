// DestroyTest.cpp: deferred destruction, handles that read null at once, and delayed destroys.
#include <gtest/gtest.h>

#include <memory>

#include "Recorder.h"

namespace sinkhole::test {
namespace {

using Lines = std::vector<std::string>;
constexpr double kFrame = 0.1;

// A parent P with child C, one Recorder on each, already past their first frame. The journal
// starts empty, so whatever a test finds in it was caused by the destroy under test.
struct Scene {
    // Declared before the world so that it is destroyed after it: the world still writes disable
    // and destroy lines here while it goes down.
    Journal journal;
    World world;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    Recorder* parentRecorder = nullptr;
    Recorder* childRecorder = nullptr;

    Scene() {
        parent = &world.CreateObject("P");
        child = &world.CreateObject("C", &parent->GetTransform());
        parentRecorder = &parent->AddComponent<Recorder>(journal);
        childRecorder = &child->AddComponent<Recorder>(journal);
        // Runs the pending starts and one frame; clearing afterwards drops the create, enable,
        // start and frame lines.
        world.Update(kFrame, kFrame);
        journal.Clear();
    }
};

// One way of destroying something in a Scene, with the handles that must still be readable right
// after it.
struct HandleCase {
    const char* name;
    std::function<void(Scene&)> destroy;
    bool parentAlive, childAlive, parentRecorderAlive, childRecorderAlive;
};

const HandleCase kHandleCases[] = {
    {"the parent object takes its child and every component with it",
     [](Scene& s) { s.world.Destroy(*s.parent); }, false, false, false, false},
    {"the child object leaves the parent alone", [](Scene& s) { s.world.Destroy(*s.child); }, true, false,
     true, false},
    {"a component alone leaves its object alive", [](Scene& s) { s.world.Destroy(*s.parentRecorder); }, true,
     true, false, true},
};

class HandlesAfterDestroy : public testing::TestWithParam<HandleCase> {};

// Checks two moments. Right after the call, handles and lookups must already treat the target as
// gone while the journal is still empty; after the next Update, the object count and the parent's
// lists must have shrunk too.
TEST_P(HandlesAfterDestroy, ReadNullAtOnceAndMemoryGoesAtFrameEnd) {
    const HandleCase& c = GetParam();
    SCOPED_TRACE(c.name);
    Scene s;
    Ref<GameObject> parent = RefOf(*s.parent);
    Ref<GameObject> child = RefOf(*s.child);
    Ref<Recorder> parentRecorder = RefOf(*s.parentRecorder);
    // Held through the base type on purpose of coverage: such a handle must go null just like one
    // of the exact type.
    Ref<Component> childRecorder = RefOf(*s.childRecorder);

    c.destroy(s);
    EXPECT_EQ(parent != nullptr, c.parentAlive);
    EXPECT_EQ(child != nullptr, c.childAlive);
    EXPECT_EQ(parentRecorder != nullptr, c.parentRecorderAlive);
    EXPECT_EQ(childRecorder != nullptr, c.childRecorderAlive);
    // Lookups agree with the handles straight away.
    EXPECT_EQ(s.world.Find("P") != nullptr, c.parentAlive);
    EXPECT_EQ(s.world.Find("C") != nullptr, c.childAlive);
    // Each flag counts as 0 or 1, so the row that destroys only the parent's component expects 0 +
    // 1 = 1.
    EXPECT_EQ(
        s.world.FindObjectsOfType<Recorder>().size(),
        static_cast<std::size_t>(c.parentRecorderAlive) + static_cast<std::size_t>(c.childRecorderAlive));
    // Until the end of the frame nothing was torn down.
    EXPECT_TRUE(s.journal.lines.empty());

    s.world.Update(kFrame, kFrame);
    EXPECT_EQ(s.world.ObjectCount(),
              static_cast<std::size_t>(c.parentAlive) + static_cast<std::size_t>(c.childAlive));
    // The raw pointer may be followed only if the parent survived; otherwise its object went at
    // the end of that frame.
    if (c.parentAlive) {
        EXPECT_EQ(s.parent->GetTransform().ChildCount(), c.childAlive ? 1 : 0);
        EXPECT_EQ(s.parent->Components().size(), c.parentRecorderAlive ? 1U : 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HandlesAfterDestroy, testing::ValuesIn(kHandleCases));

TEST(Destroy, ObjectDestroyedMidFrameGetsNoMoreFramesAndTearsDownAtTheEnd) {
    Journal journal;
    World world;
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    a.AddComponent<Recorder>(journal);
    b.AddComponent<Recorder>(journal);
    world.Update(kFrame, kFrame);
    journal.Clear();
    // A comes before B in the frame, so B is destroyed before its own turn and must not log a
    // frame. Its teardown lines come after A's frame, and only once despite the two calls.
    a.GetComponent<Recorder>()->When("frame", [&](Recorder&) {
        world.Destroy(b);
        world.Destroy(b);  // twice is harmless
    });
    world.Update(kFrame, kFrame);
    EXPECT_EQ(journal.lines, (Lines{"A.frame", "B.disable", "B.destroy"}));
}

// Four updates of 0.1 s reach 0.4 and leave the object alive; the fifth reaches the delay of 0.5.
TEST(Destroy, DelayedDestroyWaitsForGameTime) {
    World world;
    GameObject& confetti = world.CreateObject("Confetti");
    Ref<GameObject> handle = RefOf(confetti);
    world.Destroy(confetti, 0.5);
    for (int frame = 0; frame < 4; ++frame) {
        world.Update(kFrame, kFrame);
        ASSERT_NE(handle, nullptr) << "frame " << frame;
    }
    world.Update(kFrame, kFrame);  // t = 0.5
    EXPECT_EQ(handle, nullptr);
}

TEST(Destroy, ReusedSlotsDoNotReviveOldHandles) {
    World world;
    Ref<GameObject> old = RefOf(world.CreateObject("Old"));
    world.Destroy(*old);
    world.Update(kFrame, kFrame);
    // Created after the old object is gone, so it may take over the freed slot. The old handle
    // must stay null even then, instead of pointing at the newcomer.
    Ref<GameObject> fresh = RefOf(world.CreateObject("Fresh"));
    EXPECT_EQ(old, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Name(), "Fresh");
}

TEST(Destroy, HandlesOutliveTheirWorld) {
    // Lives outside the world's block, so the last check reads a handle whose world no longer
    // exists.
    Ref<GameObject> object;
    {
        World world;
        object = RefOf(world.CreateObject("A"));
        ASSERT_NE(object, nullptr);
    }
    EXPECT_EQ(object, nullptr);
}

TEST(Destroy, ChildMadeUnderADyingParentDiesWithIt) {
    Journal journal;
    World world;
    GameObject& map = world.CreateObject("Map");
    world.Destroy(map);
    // The dying map is still in memory until the end of the frame, so it can be given a child. The
    // child counts as destroyed from the start, and its component never gets a create step, which
    // is why no teardown lines follow either.
    GameObject& prop = world.CreateObject("Prop", &map.GetTransform());
    Ref<Recorder> recorder = RefOf(prop.AddComponent<Recorder>(journal));
    EXPECT_EQ(RefOf(prop), nullptr);
    EXPECT_EQ(recorder, nullptr);
    world.Update(kFrame, kFrame);
    EXPECT_EQ(world.ObjectCount(), 0U);
    EXPECT_TRUE(journal.lines.empty());
}

// Destroying many objects over several frames (enough to close up the world's list) keeps every lookup in
// creation order, and objects destroyed after that are torn down in the order they were destroyed.
TEST(Destroy, ManyDestroysKeepTheRestInCreationOrder) {
    Journal journal;
    World world;
    std::vector<GameObject*> props;
    for (int i = 0; i < 300; ++i) {
        GameObject& prop = world.CreateObject("P" + std::to_string(i));
        // The shadow's recorder is added before the prop's, yet the prop is expected to tear down
        // first: the order follows the hierarchy, not the order of adding components.
        world.CreateObject("Shadow", &prop.GetTransform()).AddComponent<Recorder>(journal);
        prop.AddComponent<Recorder>(journal);
        props.push_back(&prop);
    }
    world.Update(kFrame, kFrame);
    // Mirrors the survivors in creation order; erasing from it keeps that order, so it can be
    // compared directly with the world's roots.
    std::vector<int> alive(300);
    for (int i = 0; i < 300; ++i) alive[static_cast<std::size_t>(i)] = i;
    // Destroys the given props in one frame, then compares teardown with the order of the calls
    // and the remaining roots with creation order.
    const auto destroy = [&](const std::vector<int>& which) {
        journal.Clear();
        Lines expected;
        for (int i : which) {
            world.Destroy(*props[static_cast<std::size_t>(i)]);
            expected.push_back("P" + std::to_string(i) + ".disable");
            expected.push_back("P" + std::to_string(i) + ".destroy");
            expected.push_back("Shadow.disable");
            expected.push_back("Shadow.destroy");
            std::erase(alive, i);
        }
        world.Update(kFrame, kFrame);
        // Survivors log their frames in the same update; only teardown lines matter here.
        std::erase_if(journal.lines, [](const std::string& line) { return line.ends_with(".frame"); });
        EXPECT_EQ(journal.lines, expected);
        Lines roots;
        for (const GameObject* root : world.Roots()) roots.push_back(root->Name());
        Lines wanted;
        for (int i : alive) wanted.push_back("P" + std::to_string(i));
        EXPECT_EQ(roots, wanted);
        // Each surviving prop brings its shadow, so after the first round 297 props make 594
        // objects and as many recorders.
        EXPECT_EQ(world.ObjectCount(), 2 * alive.size());
        EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 2 * alive.size());
    };
    destroy({7, 3, 250});
    std::vector<int> many;
    // Takes the 100 odd numbers from 299 down to 101, so teardown must run against creation order.
    // The round after it picks even numbers, which are still alive.
    for (int i = 299; i >= 100; i -= 2) many.push_back(i);
    destroy(many);
    destroy({0, 298, 150, 102});
    ASSERT_NE(world.Find("P2"), nullptr);
    EXPECT_EQ(world.Find("P2"), props[2]);
    EXPECT_EQ(world.Find("P3"), nullptr);
    // New objects come after the survivors.
    world.CreateObject("Late");
    EXPECT_EQ(world.Roots().back()->Name(), "Late");
}

TEST(Destroy, TheWorldsEndTearsEverythingDown) {
    Journal journal;
    {
        World world;
        world.CreateObject("A").AddComponent<Recorder>(journal);
    }
    // Read after the world's block has closed. No update ever ran, so there is no start line
    // between enable and disable.
    EXPECT_EQ(journal.lines, (Lines{"A.create", "A.enable", "A.disable", "A.destroy"}));
}

}  // namespace
}  // namespace sinkhole::test
