// ComponentTest.cpp: colliders, rigid bodies and the character mover on game objects of a World.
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

using physics::Shape;

// Writes "enter:<other>" and "exit:<other>" lines; optionally runs something on enter.
class TriggerRecorder : public Component {
public:
    // The list is held by reference, so recorders on different objects write to one log in the
    // order the events arrive. It has to outlive the events they record.
    explicit TriggerRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override {
        log_.push_back(Object().Name() + " enter:" + other.Object().Name());
        // The line is written before the callback runs, so an enter is counted even when the
        // callback destroys one of the objects.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        log_.push_back(Object().Name() + " exit:" + other.Object().Name());
    }
    std::function<void(Collider&)> onEnter;

private:
    std::vector<std::string>& log_;
};

// Common ground for the scenes: objects are made in world, physics steps their colliders, and
// recorders write to log. The helpers place an object before adding its collider.
struct Scene : ::testing::Test {
    GameObject& MakeFloor() {
        GameObject& floor = world.CreateObject("floor");
        // Centre -0.5 with half height 0.5 puts the top at y = 0, so a prop of half height h rests
        // with its centre at h. Without a Rigidbody the floor stays where it is.
        floor.GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        floor.AddComponent<Collider>(Shape::Box(glm::vec3(20.0f, 0.5f, 20.0f)));
        return floor;
    }
    GameObject& MakeProp(const std::string& name, glm::vec3 at) {
        GameObject& prop = world.CreateObject(name);
        prop.GetTransform().SetPosition(at);
        prop.AddComponent<Collider>(Shape::Box(glm::vec3(0.5f)));
        // The Rigidbody is what makes the collider fall; the same object without one would stand
        // still.
        prop.AddComponent<Rigidbody>();
        return prop;
    }
    GameObject& MakePad(const std::string& name, glm::vec3 at, glm::vec3 halfExtents) {
        GameObject& pad = world.CreateObject(name);
        pad.GetTransform().SetPosition(at);
        pad.AddComponent<Collider>(Shape::Box(halfExtents), /*trigger=*/true);
        return pad;
    }
    TriggerRecorder& Record(GameObject& object) { return object.AddComponent<TriggerRecorder>(log); }
    // Steps are 0.02 s long, so Steps(50) is one second. World updates are not run here; scenes
    // that need them call Update themselves.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.FixedStep(physics::PhysicsWorld::kStepSeconds);
    }
    // The whole line has to match, so "pad enter:prop" does not count "pad enter:prop0".
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    World world;
    // Declared after world because it is built on it; members are destroyed in reverse order, so
    // the system goes before its world.
    PhysicsSystem physics{world};
    std::vector<std::string> log;
};

TEST_F(Scene, TheSystemIsTheWorldsServiceUntilItGoes) {
    EXPECT_EQ(PhysicsOf(world), &physics);
    {
        World other;
        auto system = std::make_unique<PhysicsSystem>(other);
        GameObject& floor = other.CreateObject("floor");
        Collider& c = floor.AddComponent<Collider>();
        EXPECT_TRUE(c.InWorld());
        // The system goes while its world lives on: the world must forget the service, and the
        // collider must know that it has no body any more.
        system.reset();
        EXPECT_EQ(PhysicsOf(other), nullptr);
        EXPECT_FALSE(c.InWorld());
    }
    {
        // Going the other way round is safe too: the world goes first, the system after it.
        auto other = std::make_unique<World>();
        PhysicsSystem late(*other);
        other->CreateObject("prop").AddComponent<Collider>();
        EXPECT_EQ(late.Physics().BodyCount(), 1u);
        // Destroying the world takes its colliders' bodies out of the system, which then outlives
        // it with an empty physics world.
        other.reset();
        EXPECT_EQ(late.Physics().BodyCount(), 0u);
    }
}

TEST_F(Scene, DynamicPropsFallAndTheirTransformsFollowWithTheirScale) {
    MakeFloor();
    GameObject& small = MakeProp("small", glm::vec3(0.0f, 3.0f, 0.0f));
    GameObject& big = MakeProp("big", glm::vec3(4.0f, 3.0f, 0.0f));
    // The scale is set after the collider and the body exist, so the shape has to be rebuilt: half
    // height 0.5 * 2 = 1 is where the big prop comes to rest.
    big.GetTransform().SetLocalScale(glm::vec3(2.0f));
    Steps(200);
    EXPECT_NEAR(small.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(big.GetTransform().Position().y, 1.0f, 0.03f);
    EXPECT_TRUE(small.GetComponent<Rigidbody>()->IsSleeping());
}

TEST_F(Scene, ARigidbodyAddedAfterTheColliderOrMadeKinematicChangesTheBody) {
    MakeFloor();
    GameObject& bundle = world.CreateObject("bundle");
    bundle.GetTransform().SetPosition(glm::vec3(0.0f, 3.0f, 0.0f));
    Collider& collider = bundle.AddComponent<Collider>(Shape::Box(glm::vec3(0.25f)), /*trigger=*/true);
    Rigidbody& body = bundle.AddComponent<Rigidbody>();
    // The collider exists before the Rigidbody, so these calls have to change what the body
    // already is. Twenty steps at exactly y = 3 show that gravity does not act on it.
    body.SetKinematic(true);
    Steps(20);
    EXPECT_FLOAT_EQ(bundle.GetTransform().Position().y, 3.0f);
    // Let go: solid and falling.
    body.SetKinematic(false);
    // Without this the bundle would still be a trigger and fall through the floor.
    collider.SetTrigger(false);
    Steps(100);
    EXPECT_NEAR(bundle.GetTransform().Position().y, 0.25f, 0.03f);
}

TEST_F(Scene, TriggerEventsReachEveryComponentOfBothObjects) {
    MakeFloor();
    // The pad spans y from 2 to 3. A prop dropped from 5 enters it from above and rests with its
    // top at 1, so it has left again by the end.
    GameObject& pad = MakePad("pad", glm::vec3(0.0f, 2.5f, 0.0f), glm::vec3(1.0f, 0.5f, 1.0f));
    Record(pad);
    // A second recorder on the same object shows that events go to all of an object's components:
    // two lines for the pad and one for the prop, on enter and on exit, make 6.
    Record(pad);
    GameObject& prop = MakeProp("prop", glm::vec3(0.0f, 5.0f, 0.0f));
    Record(prop);
    Steps(100);  // falls through the pad onto the floor
    EXPECT_EQ(Count("pad enter:prop"), 2);
    EXPECT_EQ(Count("prop enter:pad"), 1);
    EXPECT_EQ(Count("pad exit:prop"), 2);
    EXPECT_EQ(Count("prop exit:pad"), 1);
    EXPECT_EQ(log.size(), 6u);
}

enum class Leave { Deactivate, Destroy, DisableCollider, DestroyComponents };

class LeavingScene : public Scene, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeavingScene, ABodyThatLeavesInsideATriggerSendsNoExitAndIsGoneAtOnce) {
    GameObject& pad = MakePad("pad", glm::vec3(0.0f), glm::vec3(2.0f));
    Record(pad);
    GameObject& prop = MakeProp("prop", glm::vec3(0.0f));
    // Gravity would otherwise carry the prop out of the pad and cause a real exit, which could not
    // be told from one caused by its removal.
    prop.GetComponent<Rigidbody>()->SetConstraints(physics::kFreezePosition);
    Record(prop);
    Steps(3);
    ASSERT_EQ(Count("pad enter:prop"), 1);
    // The four ways differ in how much is left behind: an inactive object, a destroyed one, a
    // disabled collider, or an object that has lost its components.
    switch (GetParam()) {
        case Leave::Deactivate:
            prop.SetActive(false);
            break;
        case Leave::Destroy:
            world.Destroy(prop);
            break;
        case Leave::DisableCollider:
            prop.GetComponent<Collider>()->SetEnabled(false);
            break;
        case Leave::DestroyComponents:  // what a swallowed prop does to itself
            world.Destroy(*prop.GetComponent<Collider>());
            world.Destroy(*prop.GetComponent<Rigidbody>());
            break;
    }
    // Asked before any step, so removal cannot wait for the next one. The pad overlaps this sphere
    // as well, and the empty result shows that the query leaves triggers out.
    EXPECT_TRUE(physics.OverlapSphere(glm::vec3(0.0f), 1.0f).empty());
    Steps(3);
    // Destroyed objects are cleared out during Update, so steps are run on both sides of it:
    // neither the pending state nor the final removal may send a late exit.
    world.Update(0.02, 0.02);
    Steps(3);
    EXPECT_EQ(Count("pad exit:prop"), 0);
    EXPECT_EQ(Count("prop exit:pad"), 0);
}

INSTANTIATE_TEST_SUITE_P(Components, LeavingScene,
                         ::testing::Values(Leave::Deactivate, Leave::Destroy, Leave::DisableCollider,
                                           Leave::DestroyComponents));

TEST_F(Scene, DestroyingObjectsInsideATriggerCallbackIsSafe) {
    GameObject& pad = MakePad("pad", glm::vec3(0.0f), glm::vec3(3.0f));
    TriggerRecorder& recorder = Record(pad);
    // The callback changes the scene while enter events are still being handed out, so the system
    // has to cope with colliders that vanish during delivery.
    recorder.onEnter = [&](Collider& other) { world.Destroy(other.Object()); };
    std::vector<GameObject*> props;
    for (int i = 0; i < 3; ++i) {
        // Centres at -1, 0 and 1 all lie inside the pad, so the three enters fall due in the same
        // step.
        props.push_back(&MakeProp("prop" + std::to_string(i), glm::vec3(-1.0f + i, 0.0f, 0.0f)));
        Record(*props.back());
    }
    Steps(2);
    // The pad hears each prop once; the props, destroyed by the pad first, hear nothing.
    EXPECT_EQ(Count("pad enter:prop0") + Count("pad enter:prop1") + Count("pad enter:prop2"), 3);
    // The total also counts lines from the props' own recorders, so 3 means that none of them was
    // called.
    EXPECT_EQ(log.size(), 3u);
    world.Update(0.02, 0.02);  // the destroyed objects go
    Steps(2);
    EXPECT_EQ(log.size(), 3u);
    // The pad is the one object left.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(Scene, IgnoredCollidersPassAndAPooledPropComesBackClean) {
    GameObject& floor = MakeFloor();
    GameObject& prop = MakeProp("prop", glm::vec3(0.0f, 0.5f, 0.0f));
    Steps(30);
    Collider& propCollider = *prop.GetComponent<Collider>();
    Collider& floorCollider = *floor.GetComponent<Collider>();
    IgnoreCollision(propCollider, floorCollider);
    // Ignoring the same pair twice must count as once, or the single deactivation below would not
    // clear it.
    IgnoreCollision(propCollider, floorCollider);
    EXPECT_TRUE(physics.IsCollisionIgnored(propCollider, floorCollider));
    Steps(10);
    // Ten steps of free fall cover about 0.22, so a prop that the floor no longer holds is near
    // 0.28.
    EXPECT_LT(prop.GetTransform().Position().y, 0.45f);

    // Back to the pool and out again, standing on the floor.
    prop.SetActive(false);
    prop.GetTransform().SetPosition(glm::vec3(2.0f, 0.5f, 0.0f));
    prop.SetActive(true);
    EXPECT_FALSE(physics.IsCollisionIgnored(propCollider, floorCollider));
    Steps(60);
    EXPECT_NEAR(prop.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(prop.GetTransform().Position().x, 2.0f, 0.03f);
}

TEST_F(Scene, ATriggerCarriedByAMovingParentFindsSleepingProps) {
    MakeFloor();
    GameObject& prop = MakeProp("prop", glm::vec3(0.0f, 0.5f, 0.0f));
    Record(prop);
    Steps(150);
    ASSERT_TRUE(prop.GetComponent<Rigidbody>()->IsSleeping());
    GameObject& hole = world.CreateObject("hole");
    hole.GetTransform().SetPosition(glm::vec3(-5.0f, 0.0f, 0.0f));
    GameObject& mouth = world.CreateObject("mouth", &hole.GetTransform());
    mouth.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.5f, 0.0f));
    // The trigger has no Rigidbody and moves because its parent does, so the physics side has to
    // follow the hierarchy, not just the object's own changes.
    mouth.AddComponent<Collider>(Shape::Box(glm::vec3(0.6f)), /*trigger=*/true);
    for (int i = 0; i < 100; ++i) {
        // The hole goes from -5 to 5 in steps of 0.1. Mouth and prop overlap while their centres
        // are less than 0.6 + 0.5 = 1.1 apart, one unbroken stretch, hence one enter and one exit
        // although the prop starts asleep.
        hole.GetTransform().Translate(glm::vec3(0.1f, 0.0f, 0.0f));
        Steps(1);
    }
    EXPECT_EQ(Count("prop enter:mouth"), 1);
    EXPECT_EQ(Count("prop exit:mouth"), 1);
}

TEST_F(Scene, TheCharacterMoverSlidesAlongWallsAndCrossesPads) {
    MakeFloor();
    GameObject& wall = world.CreateObject("wall");
    wall.GetTransform().SetPosition(glm::vec3(2.5f, 1.0f, 0.0f));
    wall.AddComponent<Collider>(Shape::Box(glm::vec3(0.5f, 1.0f, 10.0f)));
    GameObject& pad = MakePad("pad", glm::vec3(1.0f, 0.05f, 3.0f), glm::vec3(0.5f, 0.05f, 0.5f));
    Record(pad);
    GameObject& player = world.CreateObject("player");
    player.SetTag("Player");
    player.GetTransform().SetPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    // Radius 0.5 and height 2 with the centre at y = 1: the capsule just stands on the floor.
    CharacterMover& mover = player.AddComponent<CharacterMover>(0.5f, 2.0f);
    Record(player);
    // A solid part of the player itself, right in its way: it must not stop the player.
    GameObject& rim = world.CreateObject("rim", &player.GetTransform());
    rim.GetTransform().SetLocalPosition(glm::vec3(0.62f, 0.0f, 0.62f));
    rim.AddComponent<Collider>(Shape::Box(glm::vec3(0.2f)));

    for (int i = 0; i < 30; ++i) {
        // The wall's face is at x = 2, so x stops at 2 - 0.5 = 1.5 while z goes on to 30 * 0.2 =
        // 6. Sliding along at x = 1.5 takes the capsule over the pad, whose edge is at 1.5.
        mover.Move(glm::vec3(0.2f, 0.0f, 0.2f));
        Steps(1);
    }
    glm::vec3 p = player.GetTransform().Position();
    EXPECT_NEAR(p.x, 1.5f, 0.03f);
    EXPECT_NEAR(p.z, 6.0f, 0.05f);
    EXPECT_EQ(Count("pad enter:player"), 1);
    EXPECT_EQ(Count("pad exit:player"), 1);
    EXPECT_EQ(Count("player enter:pad"), 1);

    // Placing the object by code moves the capsule without sweeping, and the next move starts there.
    player.GetTransform().SetPosition(glm::vec3(-3.0f, 1.0f, 0.0f));
    // A sweep from the old place would start at x = 1.5; ending at -3 shows that the position set
    // by code was taken up first.
    mover.Move(glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(player.GetTransform().Position().x, -3.0f, 1e-4f);
    EXPECT_NEAR(player.GetTransform().Position().z, 1.0f, 1e-4f);
    mover.SetRadius(1.0f);
    // The full distance would be 9, but with the larger radius the capsule stops at 2 - 1 = 1. No
    // steps run in between, so the sweep alone must use the new radius.
    for (int i = 0; i < 30; ++i) mover.Move(glm::vec3(0.3f, 0.0f, 0.0f));
    EXPECT_NEAR(player.GetTransform().Position().x, 1.0f, 0.03f);
}

TEST(Components, TheSameGameSceneRunTwiceAgreesExactly) {
    // The world, the system and the log are all made inside the lambda, so the second run starts
    // with nothing from the first.
    auto run = [] {
        World world;
        PhysicsSystem physics(world);
        std::vector<std::string> log;
        GameObject& floor = world.CreateObject("floor");
        floor.GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        floor.AddComponent<Collider>(Shape::Box(glm::vec3(20.0f, 0.5f, 20.0f)));
        GameObject& pad = world.CreateObject("pad");
        pad.GetTransform().SetPosition(glm::vec3(0.0f, 0.5f, 2.0f));
        pad.AddComponent<Collider>(Shape::Box(glm::vec3(1.0f, 0.5f, 1.0f)), true);
        pad.AddComponent<TriggerRecorder>(log);
        std::vector<GameObject*> props;
        for (int i = 0; i < 12; ++i) {
            GameObject& prop = world.CreateObject("prop" + std::to_string(i));
            prop.GetTransform().SetPosition(
                glm::vec3(0.3f * (i % 3), 0.5f + 1.2f * i, 2.0f + 0.2f * (i % 2)));
            // Boxes and spheres alternate in an uneven column above the pad, which gives varied
            // contacts and many trigger events.
            prop.AddComponent<Collider>(i % 2 ? Shape::Sphere(0.4f) : Shape::Box(glm::vec3(0.4f)));
            prop.AddComponent<Rigidbody>();
            props.push_back(&prop);
        }
        GameObject& player = world.CreateObject("player");
        player.GetTransform().SetPosition(glm::vec3(-4.0f, 1.0f, 2.0f));
        CharacterMover& mover = player.AddComponent<CharacterMover>();
        for (int i = 0; i < 150; ++i) {
            // The player heads for x = -4 + 150 * 0.06 = 5 at z = 2, straight through where the
            // props land, so the mover's effect on them is compared too.
            mover.Move(glm::vec3(0.06f, 0.0f, 0.0f));
            world.FixedStep(0.02);
        }
        std::vector<float> state;
        for (GameObject* prop : props) {
            glm::vec3 p = prop->GetTransform().Position();
            glm::quat q = prop->GetTransform().Rotation();
            state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        // The log is returned with the poses because events could arrive in another order while
        // the bodies end up in the same places.
        return std::make_pair(state, log);
    };
    auto first = run();
    auto second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    // Two empty logs would be equal as well, so this makes sure that there was something to
    // compare.
    EXPECT_FALSE(first.second.empty());
}

TEST_F(Scene, AKinematicRigidbodyMovedThroughMovePositionPushesProps) {
    MakeFloor();
    GameObject& prop = MakeProp("prop", glm::vec3(0.0f, 0.5f, 0.0f));
    GameObject& pusher = MakeProp("pusher", glm::vec3(-2.0f, 0.5f, 0.0f));
    Rigidbody& body = *pusher.GetComponent<Rigidbody>();
    body.SetKinematic(true);
    // The prop settles first, so its later movement comes from the pusher.
    Steps(20);
    for (int i = 1; i <= 60; ++i) {
        // MovePosition gives the body a target to travel to in the next step, 0.05 in 0.02 s, and
        // so a speed to push with. The pusher's face ends at 1.5, which leaves a prop of half
        // width 0.5 at about 2.
        body.MovePosition(glm::vec3(-2.0f + 0.05f * i, 0.5f, 0.0f));
        Steps(1);
    }
    EXPECT_FLOAT_EQ(pusher.GetTransform().Position().x, 1.0f);
    EXPECT_GT(prop.GetTransform().Position().x, 1.8f);
}

TEST_F(Scene, RigidbodyForcesAndSleepReachTheBody) {
    // Without gravity the impulse is the one thing that acts: 10 / 2 = 5 units per second, and 50
    // steps make one second, so the prop is at z = 5.
    physics.Physics().SetGravity(glm::vec3(0.0f));
    GameObject& prop = MakeProp("prop", glm::vec3(0.0f));
    Rigidbody& body = *prop.GetComponent<Rigidbody>();
    body.SetMass(2.0f);
    body.AddForce(glm::vec3(0.0f, 0.0f, 10.0f), physics::ForceMode::Impulse);
    Steps(50);
    EXPECT_NEAR(body.Velocity().z, 5.0f, 1e-4f);
    EXPECT_NEAR(prop.GetTransform().Position().z, 5.0f, 0.01f);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
}

// A step looks only at colliders whose objects changed: among thousands at rest, each kind of change still
// reaches Bullet, in the step it was made, and a map at rest lists nothing.
TEST_F(Scene, AmongThousandsAtRestEveryChangeReachesBullet) {
    MakeFloor();
    std::vector<GameObject*> posts;
    for (int i = 0; i < 2000; ++i) {
        GameObject& post = world.CreateObject("post" + std::to_string(i));
        // The posts stand in rows of 96, 0.4 apart and 0.2 wide, so they do not touch. Post i is
        // in column i % 96 and row i / 96, which the ray below relies on.
        post.GetTransform().SetPosition(glm::vec3(-19.0f + 0.4f * static_cast<float>(i % 96), 0.1f,
                                                  -19.0f + 1.8f * static_cast<float>(i / 96)));
        post.AddComponent<Collider>(Shape::Box(glm::vec3(0.1f)));
        posts.push_back(&post);
    }
    // The parent has no collider, so its move can reach physics only through the child.
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition(glm::vec3(0.0f, 5.0f, 0.0f));
    child.AddComponent<Collider>(Shape::Box(glm::vec3(0.1f)));
    GameObject& prop = MakeProp("prop", glm::vec3(3.0f, 0.5f, 3.0f));
    Steps(150);
    ASSERT_TRUE(prop.GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(physics.ListedCount(), 0u) << "nothing moved: the next step has nothing to look at";

    auto body = [](GameObject& o) { return o.GetComponent<Collider>()->Body(); };
    physics::PhysicsWorld& bullet = physics.Physics();
    GameObject& moved = *posts[10];
    GameObject& retagged = *posts[500];
    GameObject& relayered = *posts[900];
    GameObject& movedThenDestroyed = *posts[1200];
    GameObject& relayeredWhileOff = *posts[1500];
    // The ids are taken while the objects still have their colliders, so that the physics world
    // can be asked about the bodies after the destruction.
    const physics::BodyId gone = body(movedThenDestroyed);
    const physics::BodyId destroyedOnly = body(*posts[1300]);
    // Re-layered while out of the world, and a step taken before it comes back.
    relayeredWhileOff.SetActive(false);
    relayeredWhileOff.SetLayer(6);
    Steps(1);
    moved.GetTransform().Translate(glm::vec3(0.0f, 2.0f, 0.0f));
    parent.GetTransform().SetPosition(glm::vec3(-7.0f, 0.0f, 0.0f));
    retagged.SetTag("Obstacles");
    relayered.SetLayer(5);
    movedThenDestroyed.GetTransform().Translate(glm::vec3(0.0f, 3.0f, 0.0f));
    world.Destroy(movedThenDestroyed);
    // Destroyed with no other change, unlike post 1200, which is also moved: destruction alone has
    // to be enough to list a collider.
    world.Destroy(*posts[1300]);
    relayeredWhileOff.SetActive(true);
    prop.GetTransform().SetPosition(glm::vec3(3.0f, 0.5f, -3.0f));
    // A handful of the more than 2000 colliders changed. A count that grew with the map would mean
    // that resting ones are looked at again.
    EXPECT_LT(physics.ListedCount(), 10u);
    // A query before the step already misses the destroyed one.
    const auto hit = physics.Raycast(glm::vec3(-19.0f + 0.4f * 48, 10.0f, -19.0f + 1.8f * 12), glm::vec3(0, -1, 0), 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NE(hit->collider, movedThenDestroyed.GetComponent<Collider>());
    // This body is already out after the query; the one destroyed without being moved is checked
    // after the step.
    EXPECT_FALSE(bullet.IsEnabled(gone));
    Steps(1);

    EXPECT_FALSE(bullet.IsEnabled(destroyedOnly)) << "gone in the step after it was destroyed";
    EXPECT_NEAR(bullet.Position(body(moved)).y, 2.1f, 1e-4f);
    EXPECT_NEAR(bullet.Position(body(child)).x, -7.0f, 1e-4f) << "a child follows its moved parent";
    EXPECT_EQ(bullet.Tag(body(retagged)), "Obstacles");
    EXPECT_EQ(bullet.Layer(body(relayered)), 5);
    EXPECT_EQ(bullet.Layer(body(relayeredWhileOff)), 6) << "re-layered while out of the world";
    EXPECT_NEAR(bullet.Position(body(prop)).z, -3.0f, 1e-3f);
    // A stride of 97 goes one column along and one row on each time, so the sample crosses the
    // whole grid. Untouched posts must match exactly, as nothing should have rewritten them.
    for (std::size_t i = 0; i < posts.size(); i += 97) {
        if (posts[i] == &moved || posts[i] == &movedThenDestroyed || i == 1300) continue;
        EXPECT_EQ(bullet.Position(body(*posts[i])), posts[i]->GetTransform().Position()) << i;
    }
}

// The hole is a scaled root that moves every step: its shape keeps its scale as it moves and follows a new
// one.
TEST_F(Scene, AScaledColliderKeepsItsSizeWhileItMovesAndTakesANewScale) {
    GameObject& hole = world.CreateObject("hole");
    hole.GetTransform().SetLocalScale(glm::vec3(2.0f));
    hole.AddComponent<Collider>(Shape::Box(glm::vec3(0.5f)));
    // Gives the height of the surface under x, or -1 when the ray finds nothing. There is no floor
    // in this scene, so a negative value means a miss.
    const auto topAt = [&](float x) {
        const auto hit = physics.Raycast(glm::vec3(x, 10.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), 20.0f);
        return hit ? hit->point.y : -1.0f;
    };
    Steps(1);
    EXPECT_NEAR(topAt(0.0f), 1.0f, 1e-3f);
    for (int i = 0; i < 10; ++i) {
        // Ten moves of 0.5 bring the centre to 5. With half width 0.5 * 2 = 1 the shape covers 4
        // to 6, so a scale lost or applied twice on the way would show at one of the two rays.
        hole.GetTransform().Translate(glm::vec3(0.5f, 0.0f, 0.0f));
        Steps(1);
    }
    EXPECT_NEAR(topAt(5.0f), 1.0f, 1e-3f);
    EXPECT_LT(topAt(3.8f), 0.0f);  // past its left edge at 4
    // Changed with no move in the same step: the half size becomes 0.5 * 3 = 1.5, so the left edge
    // goes to 3.5 and the ray at 3.8 now hits.
    hole.GetTransform().SetLocalScale(glm::vec3(3.0f));
    Steps(1);
    EXPECT_NEAR(topAt(5.0f), 1.5f, 1e-3f);
    EXPECT_NEAR(topAt(3.8f), 1.5f, 1e-3f);
}

}  // namespace
}  // namespace sinkhole
