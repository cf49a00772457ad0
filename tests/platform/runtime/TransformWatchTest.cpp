// TransformWatchTest.cpp: change lists hear every change that can move a watched object, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/TransformWatch.h"
#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

// A watched object: the watch's owner is the probe, so a taken list names the objects.
struct Probe {
    // The watch keeps this probe's address as its owner, so a probe must stay where it was built.
    // Tests that need many of them hold each through a unique_ptr.
    Probe(GameObject& o, std::uint8_t kinds) : object(&o), watch(this, kinds) {}
    GameObject* object;
    TransformWatch watch;
};

// Take hands over the owners and empties the list, so each call tells only what changed since the
// last one. The set would hide a watch listed twice, so the two sizes are compared; that works
// only while the watched objects have different names.
std::set<std::string> Taken(ChangeList& list) {
    std::vector<Probe*> taken;
    list.Take(taken);
    std::set<std::string> names;
    for (const Probe* p : taken) names.insert(p->object->Name());
    EXPECT_EQ(names.size(), taken.size()) << "a watch is listed once";
    return names;
}

// root > mid > leaf, and a bystander; every object watched for poses, the leaf also for its tag, layer and end.
struct Tree : ::testing::Test {
    World world;
    // Members are built in the order written, so the world and each parent exist before they are
    // used. They are destroyed in reverse, so the probes go before the lists and the world.
    GameObject& root = world.CreateObject("root");
    GameObject& mid = world.CreateObject("mid", &root.GetTransform());
    GameObject& leaf = world.CreateObject("leaf", &mid.GetTransform());
    GameObject& other = world.CreateObject("other");
    // Pose changes and object changes go to separate lists, so a change reported as the wrong kind
    // shows up in the wrong one.
    ChangeList poses;
    ChangeList objects;
    Probe rootProbe{root, kPoseChange};
    Probe midProbe{mid, kPoseChange};
    Probe leafProbe{leaf, kPoseChange};
    Probe otherProbe{other, kPoseChange};
    Probe leafObject{leaf, kObjectChange | kDestroyChange | kComponentDestroyChange};

    void SetUp() override {
        // Starting a watch does not list it: the first case below expects nothing of the
        // bystander.
        for (Probe* p : {&rootProbe, &midProbe, &leafProbe, &otherProbe}) p->watch.Start(p->object->GetTransform(), poses);
        leafObject.watch.Start(leaf.GetTransform(), objects);
    }
};

TEST_F(Tree, EachKindOfChangeListsTheWatchesItCanMoveAndNoOthers) {
    using Names = std::set<std::string>;
    struct Case {
        const char* what;
        std::function<void()> change;
        Names poses;
        Names objects;
    };
    Transform& r = root.GetTransform();
    Transform& m = mid.GetTransform();
    Transform& l = leaf.GetTransform();
    // The cases run in this order on one tree, and each leaves its changes behind, so root's
    // destruction has to come last. Setting the same value still counts as a change. A move
    // reaches everything below the object but never the new parent. A tag reaches no further than
    // its own object, while destroying root also ends the leaf.
    const std::vector<Case> cases = {
        {"root's local position", [&] { r.SetLocalPosition({1, 0, 0}); }, {"root", "mid", "leaf"}, {}},
        {"mid's rotation", [&] { m.SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0))); }, {"mid", "leaf"}, {}},
        {"mid's scale", [&] { m.SetLocalScale(glm::vec3(2)); }, {"mid", "leaf"}, {}},
        {"leaf's euler angles", [&] { l.SetLocalEulerAngles({0, 30, 0}); }, {"leaf"}, {}},
        {"leaf's world position", [&] { l.SetPosition({0, 3, 0}); }, {"leaf"}, {}},
        {"the same value again", [&] { l.SetLocalPosition(l.LocalPosition()); }, {"leaf"}, {}},
        {"leaf looks at something", [&] { l.LookAt({5, 0, 5}); }, {"leaf"}, {}},
        {"mid re-parented", [&] { m.SetParent(&other.GetTransform(), false); }, {"mid", "leaf"}, {}},
        {"mid made a root", [&] { m.SetParent(nullptr); }, {"mid", "leaf"}, {}},
        {"mid back under root", [&] { m.SetParent(&r); }, {"mid", "leaf"}, {}},
        {"the bystander moved", [&] { other.GetTransform().Translate({1, 0, 0}); }, {"other"}, {}},
        {"leaf re-tagged", [&] { leaf.SetTag("Prop"); }, {}, {"leaf"}},
        {"leaf re-layered", [&] { leaf.SetLayer(4); }, {}, {"leaf"}},
        {"mid re-tagged", [&] { mid.SetTag("Prop"); }, {}, {}},
        {"a component of leaf destroyed", [&] { world.Destroy(leaf.AddComponent<Component>()); }, {}, {"leaf"}},
        {"root moved twice", [&] { r.Translate({0, 1, 0}); r.Translate({0, 1, 0}); }, {"root", "mid", "leaf"}, {}},
        {"root destroyed", [&] { world.Destroy(root); }, {}, {"leaf"}},
    };
    for (const Case& c : cases) {
        c.change();
        // Both lists are emptied after every case, even where nothing is expected, so that
        // leftovers cannot reach the next one.
        EXPECT_EQ(Taken(poses), c.poses) << c.what;
        EXPECT_EQ(Taken(objects), c.objects) << c.what;
    }
}

TEST_F(Tree, AWatchTakenOrAddedUnderAListedSubtreeHearsTheNextMove) {
    Transform& r = root.GetTransform();
    r.Translate({1, 0, 0});
    // The three are root, mid and leaf; the bystander is not below root.
    ASSERT_EQ(poses.Size(), 3u);
    // Only the leaf is looked at: the next move of the root must reach it again, though root and mid are
    // still listed.
    leafProbe.watch.Unlist();
    r.Translate({1, 0, 0});
    // Passing the change down must not stop at root or mid just because they are already listed,
    // or the leaf would miss this move.
    EXPECT_TRUE(leafProbe.watch.Listed());

    // A new object under the listed root, and a watch started on it.
    GameObject& late = world.CreateObject("late", &mid.GetTransform());
    // This watch starts below objects that are listed already, and has had no change of its own
    // yet. Only the root's next move can list it.
    Probe lateProbe{late, kPoseChange};
    lateProbe.watch.Start(late.GetTransform(), poses);
    r.Translate({1, 0, 0});
    EXPECT_TRUE(lateProbe.watch.Listed());

    // A listed subtree re-parented under another listed one, which then moves.
    other.GetTransform().Translate({1, 0, 0});
    // Empties the list, so that the next move lists the bystander afresh before anything is hung
    // under it.
    Taken(poses);
    other.GetTransform().Translate({1, 0, 0});
    GameObject& carried = world.CreateObject("carried");
    Probe carriedProbe{carried, kPoseChange};
    carriedProbe.watch.Start(carried.GetTransform(), poses);
    carried.GetTransform().SetParent(&other.GetTransform());
    EXPECT_TRUE(carriedProbe.watch.Listed()) << "a re-parent is a change";
    // Takes away the entry made by the re-parenting, so the last check can only pass through the
    // new parent's move.
    carriedProbe.watch.Unlist();
    other.GetTransform().Translate({1, 0, 0});
    EXPECT_TRUE(carriedProbe.watch.Listed());
}

TEST_F(Tree, StoppedWatchesLeaveTheListAndAWatchOutlivingItsObjectStaysListed) {
    leaf.GetTransform().Translate({1, 0, 0});
    leafProbe.watch.Stop();
    // Moving the leaf listed the leaf alone, so stopping its watch leaves nothing behind.
    EXPECT_TRUE(poses.Empty());
    root.GetTransform().Translate({1, 0, 0});
    // The stopped watch stays silent although its object was moved along with the root.
    EXPECT_EQ(Taken(poses), (std::set<std::string>{"root", "mid"}));

    world.Destroy(leaf);
    // The watch is listed as soon as Destroy is called, before the object is freed.
    EXPECT_TRUE(leafObject.watch.Listed());
    world.FlushDestroyed();
    // After the flush the watch has let go of the object, but its place in the list remains.
    EXPECT_FALSE(leafObject.watch.Watching());
    // The helper Taken cannot be used here: it asks each object for its name, and the leaf's
    // memory is gone. Only the probes' addresses are compared.
    std::vector<Probe*> taken;
    objects.Take(taken);
    EXPECT_EQ(taken, std::vector<Probe*>{&leafObject}) << "its owner hears of the end after the memory went";
}

// Random moves and re-parents over a forest: the listed watches are exactly those whose chain counter moved.
TEST(ChangeList, ListsExactlyTheObjectsWhoseChainChangedUnderRandomEdits) {
    World world;
    // A fixed seed makes each run repeat the same edits, so a reported round and probe can be
    // found again.
    std::mt19937 random(7);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 400; ++i) {
        Transform* parent = nullptr;
        // About one object in four is a root; the others hang under an earlier one, so no loop can
        // arise. The check on i also avoids dividing by zero while the vector is empty.
        if (i > 0 && random() % 4 != 0) parent = &objects[random() % objects.size()]->GetTransform();
        objects.push_back(&world.CreateObject("o" + std::to_string(i), parent));
    }
    ChangeList list;
    std::vector<std::unique_ptr<Probe>> probes;
    // Only every second object is watched, so changes also have to pass through unwatched objects
    // to reach the watched ones below.
    for (std::size_t i = 0; i < objects.size(); i += 2) {
        probes.push_back(std::make_unique<Probe>(*objects[i], kPoseChange));
        probes.back()->watch.Start(objects[i]->GetTransform(), list);
    }
    std::vector<std::uint64_t> seen(probes.size());
    for (int round = 0; round < 200; ++round) {
        // The counters are noted before the edits and compared afterwards. This gives an answer
        // that does not depend on the list.
        for (std::size_t i = 0; i < probes.size(); ++i) seen[i] = probes[i]->object->GetTransform().ChainVersion();
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            Transform& t = objects[random() % objects.size()]->GetTransform();
            switch (random() % 4) {
                case 0: t.Translate({1, 0, 0}); break;
                case 1: t.SetLocalScale(glm::vec3(1.5f)); break;
                // The chosen parent may be the object itself or one below it. SetParent refuses
                // that, and the counter and the list still have to agree afterwards.
                case 2: t.SetParent(random() % 3 == 0 ? nullptr : &objects[random() % objects.size()]->GetTransform()); break;
                default: break;  // nothing: some rounds change less
            }
        }
        std::vector<Probe*> taken;
        list.Take(taken);
        std::set<const Probe*> listed(taken.begin(), taken.end());
        for (std::size_t i = 0; i < probes.size(); ++i) {
            const bool changed = probes[i]->object->GetTransform().ChainVersion() != seen[i];
            // Checks both directions: a changed object missing from the list fails, and so does a
            // listed object whose counter stayed the same.
            ASSERT_EQ(listed.count(probes[i].get()) == 1, changed) << "round " << round << ", probe " << i;
        }
    }
}

}  // namespace
}  // namespace sinkhole
