// TransformTest.cpp: Euler angles, world and local poses, re-parenting and sibling order.
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/runtime/World.h"

namespace sinkhole::test {
namespace {

constexpr float kEps = 1e-4F;

// Checks each axis on its own, so a failure shows which one is off. Angles are compared with a
// wider margin of 1e-2, as they are in degrees and come back through a rotation.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// One rotation checked in two ways: by the direction it gives, and by the angles read back, which
// may differ from those set.
struct EulerCase {
    glm::vec3 degrees;
    glm::vec3 forward;  // where +Z ends up
    glm::vec3 readBack;
};

TEST(Transform, EulerAnglesTurnTheAxesAndReadBackInRange) {
    // In the last case forward is (sin 45 * cos 30, -sin 30, cos 45 * cos 30) = (0.612, -0.5,
    // 0.612). The roll of 60 does not appear in it, so only the angles read back can check the
    // roll.
    const EulerCase cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 90, 0}},           // a turn to the right about up
        {{90, 0, 0}, {0, -1, 0}, {90, 0, 0}},          // pitched down
        {{0, 0, 90}, {0, 0, 1}, {0, 0, 90}},           // a roll leaves forward alone
        {{0, -90, 0}, {-1, 0, 0}, {0, 270, 0}},        // negative angles read back in [0, 360)
        {{0, 450, 0}, {1, 0, 0}, {0, 90, 0}},          // and so do angles past a full turn
        {{30, 45, 60}, {0.6123724F, -0.5F, 0.6123724F}, {30, 45, 60}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees.x << "," << c.degrees.y << "," << c.degrees.z);
        World world;
        Transform& t = world.CreateObject().GetTransform();
        t.SetLocalEulerAngles(c.degrees);
        ExpectNear(t.Forward(), c.forward);
        ExpectNear(t.LocalEulerAngles(), c.readBack, 1e-2F);
    }
}

TEST(Transform, LookAtAndRotate) {
    World world;
    Transform& eye = world.CreateObject("Eye").GetTransform();
    eye.SetPosition({0, 5, 0});
    // The last two targets lie straight above and straight below the eye at (0, 5, 0). There the
    // view direction is parallel to the up axis, which gives no sideways direction to build a
    // rotation from.
    const glm::vec3 targets[] = {{0, 5, 10}, {3, 1, -4}, {0, 20, 0}, {0, -3, 0}};
    for (glm::vec3 target : targets) {
        eye.LookAt(target);
        ExpectNear(eye.Forward(), glm::normalize(target - glm::vec3(0, 5, 0)));
        // Looking straight up or down puts Up() level, with y about 0, so a tiny negative value
        // has to pass.
        EXPECT_GE(eye.Up().y, -kEps) << "no upside-down look";
    }
    // Clears the rotation left by the last LookAt, so that the two turns of 45 add up to exactly
    // 90.
    eye.SetLocalEulerAngles({0, 0, 0});
    eye.Rotate({0, 45, 0});
    eye.Rotate({0, 45, 0});
    ExpectNear(eye.LocalEulerAngles(), {0, 90, 0}, 1e-2F);
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    World world;
    Transform& parent = world.CreateObject("Parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = world.CreateObject("Child").GetTransform();
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalEulerAngles({0, 30, 0});

    // Keeping the world pose is the default. To hold it, the local scale becomes 1 / 2 = 0.5 under
    // a parent of scale 2.
    ASSERT_TRUE(child.SetParent(&parent));
    ExpectNear(child.Position(), {1, 2, 3});
    ExpectNear(child.EulerAngles(), {0, 30, 0}, 1e-2F);
    ExpectNear(child.LossyScale(), {1, 1, 1});
    ExpectNear(child.LocalScale(), {0.5F, 0.5F, 0.5F});

    // Moving the parent carries the child.
    parent.Translate({0, 5, 0});
    ExpectNear(child.Position(), {1, 7, 3});

    // Back to a root, keeping the local pose instead.
    const glm::vec3 local = child.LocalPosition();
    ASSERT_TRUE(child.SetParent(nullptr, false));
    ExpectNear(child.Position(), local);
}

TEST(Transform, WorldPositionSetUnderARotatedScaledParent) {
    World world;
    Transform& parent = world.CreateObject("Parent").GetTransform();
    parent.SetLocalPosition({0, 1, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = world.CreateObject("Child", &parent).GetTransform();
    child.SetPosition({4, 1, 0});
    // A parent turned right by 90 degrees faces world +X; at twice the size 4 units are 2 local ones.
    ExpectNear(child.LocalPosition(), {0, 0, 2});
    // A round trip through turn, scale and offset, which must give back the point it started from.
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST(Transform, RefusesAParentInsideItsOwnSubtree) {
    log::Capture capture;
    World world;
    Transform& a = world.CreateObject("A").GetTransform();
    Transform& b = world.CreateObject("B", &a).GetTransform();
    // B is already under A, so accepting this would close a loop in the hierarchy.
    EXPECT_FALSE(a.SetParent(&b));
    // An object counts as part of its own subtree, and is refused with the same message.
    EXPECT_FALSE(a.SetParent(&a));
    // A refused call must leave both parents as they were.
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(capture.Count("own descendant"), 2);
}

TEST(Transform, SiblingOrderAndPaths) {
    World world;
    Transform& root = world.CreateObject("Root").GetTransform();
    Transform& a = world.CreateObject("A", &root).GetTransform();
    Transform& b = world.CreateObject("B", &root).GetTransform();
    Transform& c = world.CreateObject("C", &root).GetTransform();
    world.CreateObject("Deep", &b);

    // Taking A out moves the others up: A, B, C becomes B, C, A.
    a.SetAsLastSibling();
    EXPECT_EQ(root.Children(), (std::vector<Transform*>{&b, &c, &a}));
    EXPECT_EQ(a.SiblingIndex(), 2);
    c.SetAsFirstSibling();
    EXPECT_EQ(root.Children(), (std::vector<Transform*>{&c, &b, &a}));
    c.SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(root.Child(2), &c);

    ASSERT_NE(root.Find("B/Deep"), nullptr);
    EXPECT_EQ(root.Find("B/Deep")->Object().Name(), "Deep");
    EXPECT_EQ(root.Find("B/Nope"), nullptr);
    EXPECT_EQ(root.Find(""), &root);
    // "Deep" is a grandchild of the root, so IsChildOf looks up the whole chain and not just at
    // the direct parent.
    EXPECT_TRUE(root.Find("B/Deep")->IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(b));
}

}  // namespace
}  // namespace sinkhole::test
