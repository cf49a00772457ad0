// ObjectTweensTest.cpp: transform tweens on game objects through the world's tween system.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole::tween {
namespace {

// Runs transform tweens against a real world, so each step passes through World::Update and the
// tween system attached to it before a pose changes. The tests start tweens with the free
// functions, advance a number of 0.02 s frames and compare the transform with a value worked out
// from elapsed time. They also destroy objects or components in mid-tween and then check that
// callbacks have stopped and handles have gone invalid. The members build on one another in
// declaration order: the world comes first, then the system that takes it, then the manager and
// object references.
class ObjectTweensTest : public ::testing::Test {
protected:
    // World::Update takes game time first and real time second. The scale changes only the first,
    // so 0 stops game time while real time runs on.
    void Frames(int n, double scale = 1.0) {
        for (int i = 0; i < n; ++i) world.Update(0.02 * scale, 0.02);
    }
    Transform& T(GameObject& o) { return o.GetTransform(); }

    World world;
    TweenSystem system{world};
    TweenManager& tweens = system.Manager();
    GameObject& object = world.CreateObject("Prop");
};

TEST_F(ObjectTweensTest, TheWorldStepsTheManagerItOffersAsAService) {
    EXPECT_EQ(TweenSystem::Find(world), &tweens);
    Move(tweens, object, {4.0f, 0.0f, 0.0f}, 1.0f).Ease(EasingType::Linear);
    Frames(25);
    EXPECT_NEAR(T(object).Position().x, 2.0f, 1e-4f);
}

TEST_F(ObjectTweensTest, LocalAndWorldMovesAreInTheirOwnSpaces) {
    GameObject& parent = world.CreateObject("Parent");
    T(parent).SetPosition({10.0f, 0.0f, 0.0f});
    T(object).SetParent(&T(parent), false);
    MoveLocal(tweens, object, {1.0f, 0.0f, 0.0f}, 0.2f);
    Frames(10);
    EXPECT_NEAR(T(object).Position().x, 11.0f, 1e-4f);
    Move(tweens, object, {0.0f, 0.0f, 0.0f}, 0.2f);
    // The world move aims at y 0 and this tween at local y 3. The parent sits at y 0, so the pose
    // expected below needs this tween's y to hold on the last frame.
    MoveLocalAxis(tweens, object, 1, 3.0f, 0.2f);  // a second tween on another axis runs alongside
    Frames(10);
    EXPECT_NEAR(glm::distance(T(object).Position(), glm::vec3(0.0f, 3.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST_F(ObjectTweensTest, SeparateAxisScalesRunTogetherWithTheirOwnEasing) {
    T(object).SetLocalScale(glm::vec3(0.0f));
    ScaleAxis(tweens, object, 0, 1.0f, 1.0f).Ease(EasingType::Linear);
    ScaleAxis(tweens, object, 1, 1.0f, 1.0f).Ease(EasingType::InQuad);
    Frames(25);
    EXPECT_NEAR(T(object).LocalScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(T(object).LocalScale().y, 0.25f, 1e-4f);
    EXPECT_EQ(T(object).LocalScale().z, 0.0f);
}

TEST_F(ObjectTweensTest, EulerSpinsTurnPastAFullCircleAndQuaternionsTakeTheShortWay) {
    // 720 degrees is two full turns, so start and end are the same orientation. Only a blend of
    // the angle itself moves at all here.
    RotateLocalEuler(tweens, object, {0.0f, 720.0f, 0.0f}, 1.0f)
        .Relative()
        .Ease(EasingType::Linear)
        .Loops(kEndless, LoopType::Incremental);
    Frames(5);  // 72 degrees
    EXPECT_NEAR(T(object).LocalEulerAngles().y, 72.0f, 1e-2f);
    Frames(60);  // 1.3 s: 936 degrees = 216
    EXPECT_NEAR(T(object).LocalEulerAngles().y, 216.0f, 1e-2f);
    // The spin is endless and would keep writing the rotation, so it has to go before the next
    // tween uses the same object.
    tweens.KillByTarget(TargetKey(object));

    T(object).SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Rotate(tweens, object, glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)), 1.0f)
        .Ease(EasingType::Linear);
    Frames(25);
    // glm::angle carries no sign, so half of -90 reads as 45. The long way round, 270 degrees,
    // would read 135 here.
    EXPECT_NEAR(glm::degrees(glm::angle(T(object).Rotation())), 45.0f, 1e-2f);
}

TEST_F(ObjectTweensTest, ATweenOnADestroyedObjectNeverTouchesIt) {
    // Under the address sanitizer a write to the freed object would fail the run; the counter checks it.
    int calls = 0;
    TweenHandle move = Move(tweens, object, {5.0f, 0.0f, 0.0f}, 1.0f).OnUpdate([&] { ++calls; });
    Frames(10);
    const int before = calls;
    world.Destroy(object);
    // Together with the first 10 frames this runs to 1.4 s, past the tween's normal end at 1 s, so
    // a late completion would show too.
    Frames(60);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(move.Valid());
}

// A stand-in for a group opacity control.
struct Fader : Component {
    float opacity = 1.0f;
};

TEST_F(ObjectTweensTest, AFadeBoundToAComponentDiesWithTheComponent) {
    Fader& fader = object.AddComponent<Fader>();
    Fader* f = &fader;
    int writes = 0;
    TweenHandle fade = tweens.To<float>([f] { return f->opacity; },
                                        [f, &writes](const float& v) {
                                            ++writes;
                                            f->opacity = v;
                                        },
                                        0.0f, 1.0f);
    // The two lambdas hold only a raw pointer, which dangles once the component is destroyed. The
    // binding ends the fade in time and also gives it the key that PauseByTarget looks up.
    BindTo(fade, fader);
    Frames(10);
    EXPECT_LT(fader.opacity, 1.0f);
    EXPECT_EQ(tweens.PauseByTarget(TargetKey(fader)), 1);
    // A paused tween writes nothing anyway. It has to run again for the check below to show that
    // the component's death stopped it.
    fade.Play();
    const int before = writes;
    world.Destroy(fader);
    Frames(10);
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(fade.Valid());
}

TEST_F(ObjectTweensTest, KillingByTheObjectStopsAllItsTweensAndNoOthers) {
    GameObject& other = world.CreateObject("Other");
    Scale(tweens, object, 2.0f, 1.0f);
    ShakePosition(tweens, object, 1.0f, glm::vec3(1.0f));
    Scale(tweens, other, 2.0f, 1.0f);
    Frames(5);
    EXPECT_EQ(tweens.KillByTarget(TargetKey(object)), 2);
    EXPECT_FALSE(tweens.IsTweening(TargetKey(object)));
    EXPECT_TRUE(tweens.IsTweening(TargetKey(other)));
}

TEST_F(ObjectTweensTest, RealTimeTweensMoveWhileGameTimeIsStopped) {
    Scale(tweens, object, 3.0f, 0.5f).Unscaled();
    // 25 real frames make 0.5 s, the whole duration, while game time advances by 0.
    Frames(25, 0.0);
    EXPECT_EQ(T(object).LocalScale(), glm::vec3(3.0f));
}

TEST_F(ObjectTweensTest, ShakesAndPunchesSettleBackOnThePose) {
    const glm::quat pose = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
    T(object).SetLocalRotation(pose);
    T(object).SetLocalPosition({1.0f, 2.0f, 3.0f});
    ShakeRotation(tweens, object, 0.5f, {0.0f, 0.0f, 20.0f});
    PunchScale(tweens, object, glm::vec3(0.2f), 0.3f);
    PunchPosition(tweens, object, {0.0f, 1.0f, 0.0f}, 0.4f);
    bool moved = false;
    // The shake ends where it began, so the final pose cannot show that anything moved. Sampling
    // after each of the 30 frames can, and their 0.6 s outlast all three tweens.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        moved = moved || glm::angle(T(object).LocalRotation() * glm::inverse(pose)) > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(glm::angle(T(object).LocalRotation() * glm::inverse(pose)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(T(object).LocalScale(), glm::vec3(1.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(T(object).LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
}

TEST_F(ObjectTweensTest, JumpLandsOnTheTargetInTheParentsSpace) {
    GameObject& parent = world.CreateObject("Parent");
    T(parent).SetPosition({0.0f, -2.0f, 0.0f});
    T(object).SetParent(&T(parent), false);
    JumpLocal(tweens, object, {2.0f, 0.0f, 0.0f}, 1.2f, 1, 1.2f);
    // 0.6 s is half of the 1.2 s jump, the top of its single arc.
    Frames(30);
    EXPECT_NEAR(T(object).LocalPosition().y, 1.2f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(glm::distance(T(object).Position(), glm::vec3(2.0f, -2.0f, 0.0f)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace sinkhole::tween
