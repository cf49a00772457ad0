// PropRosterTest.cpp: the autopilot's roster of props: the holder's walk order, props leaving without a
// rebuild, and places kept only until a prop moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/PropFit.h"
#include "bot/PropRoster.h"
#include "gameplay/ObstacleBehavior.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace sinkhole::test {
namespace {

struct Holder {
    World world;
    GameObject& holder = world.CreateObject("Holder");
    GameObject& elsewhere = world.CreateObject("Hole");
    PropRoster roster;
    PropFit fit;

    GameObject& Prop(const std::string& name, Transform* parent = nullptr, glm::vec3 at = glm::vec3(0.0f)) {
        GameObject& object = world.CreateObject(name, parent != nullptr ? parent : &holder.GetTransform());
        object.AddComponent<ObstacleBehavior>();
        object.GetTransform().SetPosition(at);
        return object;
    }
    // The names of the props the roster would look at, in its order.
    std::vector<std::string> Standing() {
        roster.Follow(holder.GetTransform());
        std::vector<std::string> names;
        for (PropRoster::Entry& entry : roster.Entries())
            if (PropRoster::Standing(entry, fit)) names.push_back(entry.object->Name());
        return names;
    }
};

TEST(PropRoster, ListsPropsInWalkOrderAndFollowsLeaversWithoutARebuild) {
    Holder h;
    h.Prop("a");
    GameObject& group = h.world.CreateObject("group", &h.holder.GetTransform());
    h.Prop("b", &group.GetTransform());
    GameObject& c = h.Prop("c");
    h.Prop("c-part", &c.GetTransform());  // a prop under a prop comes right after it, as a walk finds it
    GameObject& d = h.Prop("d");
    using Names = std::vector<std::string>;
    EXPECT_EQ(h.Standing(), (Names{"a", "b", "c", "c-part", "d"}));
    EXPECT_EQ(h.roster.Builds(), 1);

    // Swallowed props move to the hole: dropped without looking the hierarchy over again.
    c.GetTransform().SetParent(&h.elsewhere.GetTransform());
    EXPECT_EQ(h.Standing(), (Names{"a", "b", "d"}));
    d.GetTransform().SetParent(&h.elsewhere.GetTransform());
    EXPECT_EQ(h.Standing(), (Names{"a", "b"}));
    EXPECT_EQ(h.roster.Builds(), 1);

    // Anything else (a prop added, the order changed) is a rebuild.
    h.Prop("e");
    EXPECT_EQ(h.Standing(), (Names{"a", "b", "e"}));
    group.GetTransform().SetAsLastSibling();
    EXPECT_EQ(h.Standing(), (Names{"a", "e", "b"}));
    EXPECT_EQ(h.roster.Builds(), 3);
}

TEST(PropRoster, PassesOverWhatAWalkSkipsAndKeepsPlacesUntilAPropMoves) {
    Holder h;
    GameObject& hidden = h.Prop("hidden");
    h.Prop("inside", &hidden.GetTransform());
    GameObject& gone = h.Prop("gone");
    GameObject& eaten = h.Prop("eaten");
    GameObject& rolling = h.Prop("rolling", nullptr, glm::vec3(1.0f, 0.0f, 2.0f));
    ASSERT_EQ(h.Standing().size(), 5u);
    hidden.SetActive(false);  // and what lies under it
    h.world.Destroy(gone);
    eaten.GetComponent<ObstacleBehavior>()->Collected();
    EXPECT_EQ(h.Standing(), std::vector<std::string>{"rolling"});

    PropRoster::Entry& entry = h.roster.Entries().back();
    EXPECT_EQ(entry.ground, glm::vec2(1.0f, 2.0f));
    const std::uint64_t chain = entry.chain;
    h.Standing();
    EXPECT_EQ(entry.chain, chain) << "a prop at rest is read from the roster";
    rolling.GetTransform().SetPosition(glm::vec3(-3.0f, 0.5f, 4.0f));
    h.Standing();
    EXPECT_EQ(entry.ground, glm::vec2(-3.0f, 4.0f));
    // Its parent moving moves it too.
    h.holder.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    h.Standing();
    EXPECT_EQ(entry.ground, glm::vec2(7.0f, 4.0f));
}

}  // namespace
}  // namespace sinkhole::test
