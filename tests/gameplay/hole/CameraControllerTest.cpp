// CameraControllerTest.cpp: framing distances by scale and pad, and the eased view shift that never jumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "gameplay/hole/CameraController.h"
#include "platform/render/CameraDirector.h"
#include "platform/tween/TweenManager.h"

namespace sinkhole {
namespace {

// Checks a CameraController built over two virtual cameras and a tween manager, with no world
// around them. Each test makes a fresh Cameras, drives the controller through its calls and reads
// the result back from the controller and the cameras. Time stands still until a test advances it:
// tweens.Update moves the eased view offset, director.Update the damped camera. The controller is
// declared last because its initializer uses the cameras and the tween manager, and members are
// built in declaration order.
struct Cameras {
    render::CameraDirector director;
    tween::TweenManager tweens;
    render::VirtualCamera& follow = director.Create("PlayerFollow");
    render::VirtualCamera& shop = director.Create("ShoppingSite");
    CameraController controller{follow, shop, tweens};

    // Advances the tweens alone, in steps of 0.02 s. The 1e-4 margin keeps rounding in the summed
    // t from adding a step: 1.0 s gives 50 updates, 0.3 s gives 15.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) tweens.Update(0.02, 0.02);
    }
};

TEST(CameraController, FramingDistanceFollowsScaleAndThePads) {
    using Step = std::function<void(CameraController&)>;
    const auto scale = [](float s) {
        return Step([s](CameraController& c) { c.ChangePlayerFollowVCamFOV(s); });
    };
    const auto selling = [](bool on) {
        return Step([on](CameraController& c) { c.SetupCameraForSellingSite(on); });
    };
    const auto preview = [](bool on) {
        return Step([on](CameraController& c) { c.SetupCameraForBonusLevelPreview(on); });
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float distance;
    };
    // Distance is 7.5 times the scale, and the selling pad raises it to at least 8. So scale 1.2
    // gives 9, and going back to scale 1 on the pad keeps that 9. Leaving the preview gives 7.5
    // even after scale 3, which by itself would give 22.5.
    const std::vector<Case> cases = {
        {"scale 1", {scale(1)}, 7.5f},
        {"scale 1 on the selling pad", {scale(1), selling(true)}, 8.0f},
        {"shrinking below 8 on the pad changes nothing", {scale(1.2f), selling(true), scale(1)}, 9.0f},
        {"scale 2", {scale(2)}, 15.0f},
        {"scale 2 on the selling pad", {selling(true), scale(2)}, 15.0f},
        {"leaving keeps the pad distance until the next scaling",
         {scale(1), selling(true), selling(false)},
         8.0f},
        {"then the scaling restores it", {scale(1), selling(true), selling(false), scale(1)}, 7.5f},
        {"bonus preview", {scale(1), preview(true)}, 15.0f},
        {"after the preview", {scale(3), preview(true), preview(false)}, 7.5f},
    };
    for (const Case& c : cases) {
        // Distances depend on the steps taken before, so each case starts from its own controller.
        Cameras cams;
        for (const Step& step : c.steps) step(cams.controller);
        EXPECT_FLOAT_EQ(cams.controller.FollowDistance(), c.distance) << c.name;
        // The controller's own figure is not enough: the camera's framing must have received it
        // too.
        EXPECT_FLOAT_EQ(cams.follow.framing.cameraDistance, c.distance) << c.name;
    }
}

TEST(CameraController, ViewShiftEasesTwoUnitsDownAndBackWithoutJumping) {
    Cameras cams;
    using View = CameraController::CameraView;
    cams.controller.SetCameraView(View::ShoppingSiteView);
    // The shopping view is seen through the follow camera with its offset shifted, so that camera
    // stays on.
    EXPECT_TRUE(cams.follow.Enabled());
    cams.Run(1.0f);
    EXPECT_NEAR(cams.controller.TrackedObjectOffset().y, -2.0f, 1e-5f);

    // Two switches within a second: each restarts from wherever the offset stands.
    cams.controller.SetCameraView(View::PlayerFollowView);
    cams.Run(0.3f);
    const float midway = cams.controller.TrackedObjectOffset().y;
    EXPECT_GT(midway, -2.0f);
    EXPECT_LT(midway, 0.0f);
    cams.controller.SetCameraView(View::ShoppingSiteView);
    float last = cams.controller.TrackedObjectOffset().y;
    // No update has run since the switch, so the switch by itself must leave the offset where it
    // was.
    EXPECT_FLOAT_EQ(last, midway);
    float biggestStep = 0;
    for (int frame = 0; frame < 50; ++frame) {
        cams.tweens.Update(0.02, 0.02);
        const float now = cams.controller.TrackedObjectOffset().y;
        biggestStep = std::max(biggestStep, std::abs(now - last));
        EXPECT_LE(now, last + 1e-6f) << "moved back up at frame " << frame;
        last = now;
    }
    EXPECT_NEAR(last, -2.0f, 1e-5f);
    // The whole remaining gap is under two units, eased over 50 frames: no frame takes a big share.
    EXPECT_LT(biggestStep, 0.1f);
}

TEST(CameraController, SwitchingViewsNeverSnapsALaggingCameraOntoTheHole) {
    Cameras cams;
    glm::vec3 hole(0.0f);
    // The lambda holds hole by reference, so moving hole in the loop moves the camera's target.
    cams.follow.Follow([&hole] { return hole; });
    cams.director.Update(0.02f);
    float biggestStep = 0;
    glm::vec3 last = cams.follow.TrackedPoint();
    for (int frame = 0; frame < 60; ++frame) {
        hole.z += 0.2f;  // 10 units a second: the damped camera trails behind
        // The second switch comes 15 frames (0.3 s) after this one, while the offset is still
        // easing.
        if (frame == 20) cams.controller.SetCameraView(CameraController::CameraView::ShoppingSiteView);
        if (frame == 35) cams.controller.SetCameraView(CameraController::CameraView::PlayerFollowView);
        // Tweens go first, so the camera update works with this frame's offset.
        cams.tweens.Update(0.02, 0.02);
        cams.director.Update(0.02f);
        const glm::vec3 now = cams.follow.TrackedPoint();
        biggestStep = std::max(biggestStep, glm::distance(now, last));
        last = now;
    }
    // Without a real trail the step limit below would prove nothing, as a snap would cover no
    // distance.
    EXPECT_GT(glm::distance(last, hole), 0.5f) << "the camera should still trail";
    // The hole itself moves 0.2 a frame, so the limit is twice that and still less than closing
    // the trail at once.
    EXPECT_LT(biggestStep, 0.4f);
}

TEST(CameraController, OtherViewsLeaveTheFollowCameraOffAndDampingIsSetOnAllAxes) {
    Cameras cams;
    cams.controller.SetCameraView(7);
    EXPECT_FALSE(cams.follow.Enabled());
    // Turns the camera on again so that the next call has something to switch off.
    cams.controller.SetCameraView(CameraController::CameraView::PlayerFollowView);
    EXPECT_TRUE(cams.follow.Enabled());
    cams.controller.DisableAllActiveVCam();
    EXPECT_FALSE(cams.follow.Enabled());
    cams.controller.SetCustomDamping(0);
    EXPECT_EQ(cams.follow.framing.damping, glm::vec3(0));
}

TEST(CameraController, InstanceIsTheLiveControllerAndClearsWhenItGoes) {
    {
        // The inner block ends the controller's life before the second check.
        Cameras cams;
        EXPECT_EQ(CameraController::Instance(), &cams.controller);
    }
    EXPECT_EQ(CameraController::Instance(), nullptr);
}

TEST(CameraController, TargetsGoToTheCameraOfTheirView) {
    Cameras cams;
    cams.controller.SetVCamTarget([] { return glm::vec3(1, 0, 2); },
                                  CameraController::CameraView::ShoppingSiteView);
    EXPECT_TRUE(cams.shop.HasTarget());
    EXPECT_FALSE(cams.follow.HasTarget());
    cams.controller.SetVCamTarget([] { return glm::vec3(0); },
                                  CameraController::CameraView::PlayerFollowView);
    EXPECT_TRUE(cams.follow.HasTarget());
}

}  // namespace
}  // namespace sinkhole
