// CameraController.h: owns the gameplay cameras: the follow camera's framing distance and the pad view shift.
#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "platform/tween/TweenHandle.h"

namespace sinkhole {

class Transform;

namespace render {
class VirtualCamera;
struct FramingBody;
}  // namespace render
namespace tween {
class TweenManager;
}

// The follow camera frames the hole from 7.5 x its scale; on a selling pad never closer than 8. At the
// shop and upgrade pads the framing shifts two units down over one second. One instance per gameplay
// scene, reachable through Instance() while it lives.
class CameraController {
public:
    enum class CameraView { PlayerFollowView = 0, ShoppingSiteView = 1 };

    static constexpr float kDistancePerScale = 7.5f;
    static constexpr float kSellingSiteMinDistance = 8.0f;
    static constexpr float kBonusPreviewDistance = 15.0f;
    static constexpr float kViewShiftSeconds = 1.0f;

    // Both cameras and the tween manager must outlive the controller.
    CameraController(render::VirtualCamera& playerFollow, render::VirtualCamera& shoppingSite,
                     tween::TweenManager& tweens);
    ~CameraController();
    CameraController(const CameraController&) = delete;
    CameraController& operator=(const CameraController&) = delete;

    static CameraController* Instance() { return instance_; }

    void ChangePlayerFollowVCamFOV(float holeScale);
    void SetupCameraForSellingSite(bool setup);
    void SetupCameraForBonusLevelPreview(bool setup);
    // Which camera follows the target; the target is read through the watch-safe function.
    void SetVCamTarget(std::function<glm::vec3()> target, CameraView view);
    void SetVCamTarget(Transform& target, CameraView view);
    void SetCameraView(int view);
    void SetCameraView(CameraView view) { SetCameraView(static_cast<int>(view)); }
    void DisableAllActiveVCam();
    void SetCustomDamping(float damping);

    bool IsInSellingSite() const { return isInSellingSite_; }
    float FollowDistance() const;
    glm::vec3 TrackedObjectOffset() const;
    static glm::vec3 TargetOffset(CameraView view);

private:
    static CameraController* instance_;

    render::VirtualCamera& playerFollowVCam_;
    render::VirtualCamera& shoppingSiteVCam_;
    render::FramingBody& playerFollowVCamFraming_;
    tween::TweenManager& tweens_;
    bool isInSellingSite_ = false;
    tween::TweenHandle changeVCamOffsetForShoppingSite_;
};

}  // namespace sinkhole
