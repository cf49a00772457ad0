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

PlayCameraRig::PlayCameraRig(render::CameraDirector& cameras, tween::TweenManager& tweens) {
    // Made one after the other (not as arguments, whose order the compiler picks): the director breaks
    // ties by the latest enabled camera, and the shop camera, which only ever gets a target, stays below
    // the follow camera whatever the order.
    render::VirtualCamera& follow = FindOrCreate(cameras, "PlayerFollow");
    render::VirtualCamera& shop = FindOrCreate(cameras, "ShoppingSite");
    shop.priority = kShopCameraPriority;
    controller_ = std::make_unique<CameraController>(follow, shop, tweens);
}

PlayCameraRig::~PlayCameraRig() = default;

}  // namespace sinkhole
