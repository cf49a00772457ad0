// PlayCameraRig.cpp: making the gameplay cameras and their controller.
#include "play/PlayCameraRig.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "gameplay/hole/CameraController.h"
#include "platform/render/CameraDirector.h"

namespace sinkhole {
namespace {

render::VirtualCamera& FindOrCreate(render::CameraDirector& cameras, const char* name) {
    if (render::VirtualCamera* camera = cameras.Find(name)) return *camera;
    render::VirtualCamera& camera = cameras.Create(name);
    PlayCameraRig::Aim(camera);
    return camera;
}

}  // namespace

void PlayCameraRig::Aim(render::VirtualCamera& camera) {
    const float pitch = glm::radians(kPitchDegrees);
    camera.LookAlong({0.0f, -std::sin(pitch), std::cos(pitch)});
    camera.fovY = glm::radians(kFovDegrees);
}

PlayCameraRig::PlayCameraRig(render::CameraDirector& cameras, tween::TweenManager& tweens)
    : controller_(std::make_unique<CameraController>(FindOrCreate(cameras, "PlayerFollow"),
                                                     FindOrCreate(cameras, "ShoppingSite"), tweens)) {}

PlayCameraRig::~PlayCameraRig() = default;

}  // namespace sinkhole
