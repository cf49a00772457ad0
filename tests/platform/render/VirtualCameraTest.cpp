// VirtualCameraTest.cpp: following with distance, damping and offset; live choice and blends of the director.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/CameraDirector.h"

namespace sinkhole::render {
namespace {

const glm::vec3 kDown{0.0f, -1.0f, -1.0f};

TEST(VirtualCamera, FramesItsTargetAtTheDistanceAlongItsView) {
    glm::vec3 target(3, 0, -2);
    VirtualCamera cam("follow");
    cam.LookAlong(kDown);
    cam.framing.cameraDistance = 7.5f;
    cam.framing.trackedObjectOffset = {0, -2, 0};
    cam.Follow([&] { return target; });
    cam.Update(0.02f);  // the first update snaps onto the target
    const CameraPose pose = cam.Pose();
    EXPECT_NEAR(glm::length(cam.TrackedPoint() - glm::vec3(3, -2, -2)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(pose.position - cam.TrackedPoint()), 7.5f, 1e-4f);
    const glm::vec3 look = pose.rotation * glm::vec3(0, 0, -1);
    EXPECT_NEAR(glm::dot(look, glm::normalize(kDown)), 1.0f, 1e-5f);
}

TEST(VirtualCamera, DampingIsPerAxisAndIndependentOfFrameRate) {
    // Damping 1 s along the camera's right axis, none along the others: after 1 s a hundredth of the gap is
    // left sideways, whether the second passed in 50 small steps or in 5 large ones.
    for (int steps : {50, 5}) {
        SCOPED_TRACE(steps);
        glm::vec3 target(0.0f);
        VirtualCamera cam("follow");
        cam.LookAlong(kDown);
        cam.framing.damping = {1.0f, 0.0f, 0.0f};
        cam.Follow([&] { return target; });
        cam.Update(0.02f);
        target = {10.0f, 0.0f, -4.0f};  // 10 sideways (camera right is +x), 4 along the view's ground track
        for (int i = 0; i < steps; ++i) cam.Update(1.0f / static_cast<float>(steps));
        EXPECT_NEAR(cam.TrackedPoint().x, 9.9f, 1e-3f);
        EXPECT_NEAR(cam.TrackedPoint().z, -4.0f, 1e-4f);
    }
}

TEST(VirtualCamera, SnapsAfterTeleportAndWhenEnabledAgain) {
    glm::vec3 target(0.0f);
    VirtualCamera cam("follow");
    cam.framing.damping = glm::vec3(2.0f);
    cam.Follow([&] { return target; });
    cam.Update(0.02f);
    target = {20, 0, 0};
    cam.SnapToTarget();
    EXPECT_EQ(cam.TrackedPoint(), target);
    cam.SetEnabled(false);
    target = {-5, 0, 5};
    cam.Update(0.02f);  // disabled: stays
    EXPECT_EQ(cam.TrackedPoint(), glm::vec3(20, 0, 0));
    cam.SetEnabled(true);
    cam.Update(0.02f);
    EXPECT_EQ(cam.TrackedPoint(), target);
}

TEST(CameraDirector, TheEnabledCameraOfHighestPriorityIsLive) {
    CameraDirector director;
    director.blendSeconds = 0.0f;
    VirtualCamera& low = director.Create("low");
    VirtualCamera& high = director.Create("high");
    VirtualCamera& alsoHigh = director.Create("alsoHigh");
    low.priority = 5;
    high.priority = 10;
    alsoHigh.priority = 10;
    alsoHigh.SetEnabled(false);
    director.Update(0.02f);
    EXPECT_EQ(director.Live(), &high);
    alsoHigh.SetEnabled(true);  // equal priority: the one enabled last wins
    director.Update(0.02f);
    EXPECT_EQ(director.Live(), &alsoHigh);
    high.SetEnabled(false);
    alsoHigh.SetEnabled(false);
    director.Update(0.02f);
    EXPECT_EQ(director.Live(), &low);
    low.SetEnabled(false);
    const CameraPose before = director.OutputPose();
    director.Update(0.02f);
    EXPECT_EQ(director.Live(), nullptr);
    EXPECT_EQ(director.OutputPose().position, before.position);  // nothing live: the last view stays
    EXPECT_EQ(director.Find("high"), &high);
    director.Remove(high);
    EXPECT_EQ(director.Find("high"), nullptr);
}

TEST(CameraDirector, BlendsEaseFromTheOldViewAndRestartWithoutAJump) {
    CameraDirector director;
    director.blendSeconds = 1.0f;
    VirtualCamera& a = director.Create("a");
    VirtualCamera& b = director.Create("b");
    const glm::vec3 pa(0, 0, 0), pb(10, 0, 0);
    a.Follow([&] { return pa; });
    b.Follow([&] { return pb; });
    a.framing.cameraDistance = b.framing.cameraDistance = 0.0f;
    b.SetEnabled(false);
    director.Update(0.02f);
    EXPECT_FALSE(director.Blending());
    EXPECT_EQ(director.OutputPose().position, pa);

    b.SetEnabled(true);
    b.priority = 20;
    director.Update(0.5f);  // halfway through the blend, eased: exactly in the middle
    EXPECT_TRUE(director.Blending());
    EXPECT_NEAR(director.OutputPose().position.x, 5.0f, 1e-4f);

    // Switching back mid-blend starts from where the view stands.
    b.SetEnabled(false);
    director.Update(0.0f);
    EXPECT_NEAR(director.OutputPose().position.x, 5.0f, 1e-4f);
    director.Update(0.25f);
    const float early = director.OutputPose().position.x;
    EXPECT_LT(early, 5.0f);
    EXPECT_GT(early, 4.0f);  // eased in: a quarter of the time covers less than a quarter of the way
    director.Update(1.0f);
    EXPECT_FALSE(director.Blending());
    EXPECT_EQ(director.OutputPose().position, pa);
}

}  // namespace
}  // namespace sinkhole::render
