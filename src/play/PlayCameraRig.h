// PlayCameraRig.h: the gameplay scene's camera controller over the app's two gameplay cameras.
#pragma once

#include <memory>

#include "platform/runtime/Component.h"

namespace sinkhole {

class CameraController;
namespace render {
class CameraDirector;
class VirtualCamera;
}  // namespace render
namespace tween {
class TweenManager;
}

// The cameras belong to the app's director and outlive scenes; the controller lives with the scene that
// plays on them. Both cameras look down the map (towards +z) from behind and above.
class PlayCameraRig final : public Component {
public:
    static constexpr float kPitchDegrees = 58.0f;
    static constexpr float kFovDegrees = 80.0f;
    static constexpr int kShopCameraPriority = 0;  // below the follow camera's (VirtualCamera's default 10)

    PlayCameraRig(render::CameraDirector& cameras, tween::TweenManager& tweens);
    ~PlayCameraRig() override;

    CameraController& Controller() { return *controller_; }

    // Gives a camera the gameplay lens and looking direction.
    static void Aim(render::VirtualCamera& camera);

private:
    std::unique_ptr<CameraController> controller_;
};

}  // namespace sinkhole
