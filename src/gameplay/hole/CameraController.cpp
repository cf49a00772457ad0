// CameraController.cpp: framing distances, damping and the eased view shift of the gameplay cameras.
#include "gameplay/hole/CameraController.h"

#include <algorithm>

#include "platform/render/VirtualCamera.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace sinkhole {

// Adjusts the gameplay cameras to the hole's state. Scale changes and the selling pad both write
// the follow camera's distance, with a flag that settles which one wins, while view changes ease
// its tracked offset through a tween. The cameras and the tween manager are held by reference, so
// they must outlive the controller. The most recently built controller is the shared instance.
CameraController* CameraController::instance_ = nullptr;

CameraController::CameraController(render::VirtualCamera& playerFollow, render::VirtualCamera& shoppingSite,
                                   tween::TweenManager& tweens)
    : playerFollowVCam_(playerFollow),
      shoppingSiteVCam_(shoppingSite),
      playerFollowVCamFraming_(playerFollow.framing),
      tweens_(tweens) {
    instance_ = this;
}

CameraController::~CameraController() {
    // The running shift writes to the framing through a raw pointer, so it is stopped along with
    // the controller.
    changeVCamOffsetForShoppingSite_.Kill();
    // A newer controller may have taken over the instance, and destroying the old one must not
    // clear it.
    if (instance_ == this) instance_ = nullptr;
}

void CameraController::ChangePlayerFollowVCamFOV(float holeScale) {
    const float distance = kDistancePerScale * holeScale;
    // On the selling pad a distance under the minimum is ignored, so a small hole keeps the wider
    // framing; a larger distance still goes through.
    if (distance < kSellingSiteMinDistance && isInSellingSite_) return;
    playerFollowVCamFraming_.cameraDistance = distance;
}

// Entering raises the distance to the minimum if needed. Leaving just clears the flag: the
// distance stays until the next scale change sets it.
void CameraController::SetupCameraForSellingSite(bool setup) {
    if (setup && playerFollowVCamFraming_.cameraDistance < kSellingSiteMinDistance)
        playerFollowVCamFraming_.cameraDistance = kSellingSiteMinDistance;
    isInSellingSite_ = setup;
}

void CameraController::SetupCameraForBonusLevelPreview(bool setup) {
    // Ending the preview returns to the distance for a scale of 1, whatever the hole's scale is,
    // so a larger hole needs ChangePlayerFollowVCamFOV afterwards.
    playerFollowVCamFraming_.cameraDistance = setup ? kBonusPreviewDistance : kDistancePerScale;
}

void CameraController::SetVCamTarget(std::function<glm::vec3()> target, CameraView view) {
    if (view == CameraView::PlayerFollowView)
        playerFollowVCam_.Follow(std::move(target));
    else if (view == CameraView::ShoppingSiteView)
        shoppingSiteVCam_.Follow(std::move(target));
}

void CameraController::SetVCamTarget(Transform& target, CameraView view) {
    // Read through a handle so a destroyed target leaves the camera where it stands.
    Ref<GameObject> object(&target.Object());
    // Seeded with the current position, so there is a valid point to return even if the target
    // dies before the first read. The lambda is mutable because it refreshes this copy while the
    // target lives.
    glm::vec3 last = target.Position();
    SetVCamTarget(
        [object, last]() mutable {
            if (GameObject* alive = object.Get()) last = alive->GetTransform().Position();
            return last;
        },
        view);
}

glm::vec3 CameraController::TargetOffset(CameraView view) {
    return view == CameraView::ShoppingSiteView ? glm::vec3(0.0f, -2.0f, 0.0f) : glm::vec3(0.0f);
}

void CameraController::SetCameraView(int view) {
    // The shift starts from the offset as it stands, so a change of view in the middle of an
    // earlier shift carries on from there without a jump.
    const glm::vec3 from = playerFollowVCamFraming_.trackedObjectOffset;
    if (view != static_cast<int>(CameraView::PlayerFollowView) &&
        view != static_cast<int>(CameraView::ShoppingSiteView)) {
        playerFollowVCam_.SetEnabled(false);
        return;
    }
    // Switched off and on again in the same call: the camera simply stays on. Turning it off for real
    // would make it snap onto the hole when it comes back, a jump whenever it was lagging behind.
    playerFollowVCam_.SetEnabled(true);
    // The earlier shift has to stop first, or two tweens would write the same offset.
    changeVCamOffsetForShoppingSite_.Kill();
    const glm::vec3 to = TargetOffset(static_cast<CameraView>(view));
    // Both views move the follow camera's offset. Going from 0 to the shop's -2 in y, x = 0.5
    // gives -1; the clamp keeps the offset between the two ends.
    render::FramingBody* framing = &playerFollowVCamFraming_;
    changeVCamOffsetForShoppingSite_ =
        tweens_.FromTo<float>(0.0f, 1.0f, kViewShiftSeconds, [framing, from, to](const float& x) {
            framing->trackedObjectOffset = from + (to - from) * std::clamp(x, 0.0f, 1.0f);
        });
}

void CameraController::DisableAllActiveVCam() {
    playerFollowVCam_.SetEnabled(false);
}

void CameraController::SetCustomDamping(float damping) {
    playerFollowVCamFraming_.damping = glm::vec3(damping);
}

float CameraController::FollowDistance() const {
    return playerFollowVCamFraming_.cameraDistance;
}

glm::vec3 CameraController::TrackedObjectOffset() const {
    return playerFollowVCamFraming_.trackedObjectOffset;
}

}  // namespace sinkhole
