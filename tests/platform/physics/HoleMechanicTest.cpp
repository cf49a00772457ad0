// HoleMechanicTest.cpp: the swallowing mechanic end to end: a moving mouth switches props from the ground to
// the rim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace sinkhole {
namespace {

using physics::CompoundChild;
using physics::Shape;

// The ground is given no layer and counts as layer 0. Props and hole parts may still collide by
// layer, so ignored pairs decide which surface holds a prop.
constexpr int kPlayerLayer = 1;
constexpr int kHoleLayer = 2;
constexpr int kPropLayer = 3;

// The mouth: whatever body comes over it stops meeting the ground and starts meeting the rim.
class Mouth : public Component {
public:
    // Keeps references, so both colliders must exist before the mouth and outlive it.
    Mouth(Collider& ground, Collider& rim) : ground_(ground), rim_(rim) {}
    // Both pairs switch in one callback. As Prop() starts with the rim ignored, a prop is held by
    // one surface at a time: a narrow one then drops through the opening, a wide one is caught by
    // the rim.
    void OnTriggerEnter(Collider& other) override {
        IgnoreCollision(other, ground_, true);
        IgnoreCollision(other, rim_, false);
    }
    // Puts back the state Prop() sets up. Without it, a prop the hole has passed would go on
    // ignoring the ground and fall through.
    void OnTriggerExit(Collider& other) override {
        IgnoreCollision(other, ground_, false);
        IgnoreCollision(other, rim_, true);
    }

private:
    Collider& ground_;
    Collider& rim_;
};

class Catch : public Component {
public:
    // Each entry adds a name, so a prop entering twice would be listed twice.
    void OnTriggerEnter(Collider& other) override { caught.push_back(other.Object().Name()); }
    std::vector<std::string> caught;
};

struct HoleScene : ::testing::Test {
    HoleScene() {
        // The hole object passes through props instead of shoving them or being stopped by them.
        physics.SetLayersCollide(kPlayerLayer, kPropLayer, false);
        physics.SetLayersCollide(kHoleLayer, kHoleLayer, false);
        physics.SetLayersCollide(kHoleLayer, 0, false);  // the hole's parts never meet the ground

        GameObject& groundObject = world.CreateObject("ground");
        groundObject.GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        ground = &groundObject.AddComponent<Collider>(Shape::Box(glm::vec3(30.0f, 0.5f, 30.0f)));

        hole = &world.CreateObject("hole");
        hole->SetLayer(kPlayerLayer);
        hole->GetTransform().SetPosition(glm::vec3(-8.0f, 1.0f, 0.0f));
        mover = &hole->AddComponent<CharacterMover>(0.5f, 2.0f);

        // A square frame around a 2 x 2 opening, its top level with the ground.
        GameObject& rimObject = Part("rim", glm::vec3(0.0f, -1.25f, 0.0f));
        rim = &rimObject.AddComponent<Collider>(Shape::Compound({
            CompoundChild{Shape::Box(glm::vec3(0.5f, 0.25f, 2.0f)), glm::vec3(-1.5f, 0.0f, 0.0f)},
            CompoundChild{Shape::Box(glm::vec3(0.5f, 0.25f, 2.0f)), glm::vec3(1.5f, 0.0f, 0.0f)},
            CompoundChild{Shape::Box(glm::vec3(1.0f, 0.25f, 0.5f)), glm::vec3(0.0f, 0.0f, 1.5f)},
            CompoundChild{Shape::Box(glm::vec3(1.0f, 0.25f, 0.5f)), glm::vec3(0.0f, 0.0f, -1.5f)},
        }));
        // With the hole at height 1 the trigger spans heights -0.1 to 0.3, so it reaches props
        // standing on the ground at 0.
        GameObject& mouthObject = Part("mouth", glm::vec3(0.0f, -0.9f, 0.0f));
        mouthObject.AddComponent<Collider>(Shape::Box(glm::vec3(1.0f, 0.2f, 1.0f)), /*trigger=*/true);
        mouthObject.AddComponent<Mouth>(*ground, *rim);
        // Spans heights -3.5 to -2.5, below the ground slab's underside at -1.
        GameObject& catchObject = Part("catch", glm::vec3(0.0f, -4.0f, 0.0f));
        catchObject.AddComponent<Collider>(Shape::Box(glm::vec3(2.0f, 0.5f, 2.0f)), /*trigger=*/true);
        catcher = &catchObject.AddComponent<Catch>();
    }

    // Being a child of the hole's transform, a part keeps its offset as the hole moves, so the
    // hole must be created first.
    GameObject& Part(const std::string& name, glm::vec3 local) {
        GameObject& part = world.CreateObject(name, &hole->GetTransform());
        part.SetLayer(kHoleLayer);
        part.GetTransform().SetLocalPosition(local);
        return part;
    }

    // The ground's top is at 0, so a prop stands at rest when at.y equals half.
    GameObject& Prop(const std::string& name, glm::vec3 at, float half) {
        GameObject& prop = world.CreateObject(name);
        prop.SetLayer(kPropLayer);
        prop.GetTransform().SetPosition(at);
        Collider& collider = prop.AddComponent<Collider>(Shape::Box(glm::vec3(half)));
        prop.AddComponent<Rigidbody>();
        IgnoreCollision(collider, *rim, true);  // props stand on the ground and pass through the rim
        return prop;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.FixedStep(physics::PhysicsWorld::kStepSeconds);
    }

    World world;
    // Built from world, so it must be declared after it; members are also destroyed in reverse
    // order.
    PhysicsSystem physics{world};
    Collider* ground = nullptr;
    Collider* rim = nullptr;
    GameObject* hole = nullptr;
    CharacterMover* mover = nullptr;
    Catch* catcher = nullptr;
};

// The hole goes from x = -8 to 0 in 80 moves of 0.1. The mouth's front edge, 1 ahead of the
// centre, meets the crate's side at -0.3 after about 67 moves; the rim carries the crate until the
// opening is under it.
TEST_F(HoleScene, TheHoleDrivesUnderASleepingPropThatFitsAndSwallowsIt) {
    GameObject& prop = Prop("crate", glm::vec3(0.0f, 0.3f, 0.0f), 0.3f);
    Steps(150);
    ASSERT_TRUE(prop.GetComponent<Rigidbody>()->IsSleeping());
    for (int i = 0; i < 80; ++i) {
        // One step per move lets the triggers see each small advance.
        mover->Move(glm::vec3(0.1f, 0.0f, 0.0f));
        Steps(1);
    }
    Steps(60);
    EXPECT_EQ(catcher->caught, std::vector<std::string>{"crate"});
    EXPECT_LT(prop.GetTransform().Position().y, -2.0f);
}

TEST_F(HoleScene, APropTooBigForTheRimRestsOnItAndStandsOnTheGroundAgainWhenTheHoleLeaves) {
    hole->GetTransform().SetPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    Steps(1);
    // Its underside starts at 0.4, just above the mouth's top at 0.3, so it enters the trigger
    // before it can land. At 3.2 wide it spans the opening of 2 and lands on the frame.
    GameObject& big = Prop("boulder", glm::vec3(0.0f, 2.0f, 0.0f), 1.6f);
    Steps(120);
    EXPECT_TRUE(catcher->caught.empty());
    EXPECT_NEAR(big.GetTransform().Position().y, 1.6f, 0.05f);  // on the rim, level with the ground

    // The hole drives away under it: the prop leaves the mouth and stands on the ground again.
    for (int i = 0; i < 60; ++i) {
        // Sixty moves take the hole to z = 9, so the mouth's rear edge at 8 is well past the
        // boulder's side at 1.6.
        mover->Move(glm::vec3(0.0f, 0.0f, 0.15f));
        Steps(1);
    }
    Steps(60);
    EXPECT_NEAR(big.GetTransform().Position().y, 1.6f, 0.1f);
    EXPECT_TRUE(catcher->caught.empty());
    // Height alone cannot tell rim from ground, as both tops are level; this shows that the exit
    // restored the pair.
    EXPECT_FALSE(physics.IsCollisionIgnored(*big.GetComponent<Collider>(), *ground));
}

}  // namespace
}  // namespace sinkhole
