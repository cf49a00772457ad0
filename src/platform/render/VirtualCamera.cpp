// VirtualCamera.cpp: damped following in the camera's own axes, and blending of two poses.
#include "platform/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace sinkhole::render {
namespace {

// The share of the gap left after `dt` seconds with a damping of `seconds` (a hundredth after `seconds`).
float Remaining(float dt, float seconds) {
    // Zero damping would divide by zero, so it closes the whole gap at once.
    if (seconds <= 0.0f) return 0.0f;
    constexpr float kLnHundred = 4.60517f;
    return std::exp(-kLnHundred * dt / seconds);
}

}  // namespace

Camera CameraPose::ToCamera() const {
    Camera camera;
    camera.position = position;
    camera.rotation = rotation;
    camera.fovY = fovY;
    camera.nearPlane = nearPlane;
    camera.farPlane = farPlane;
    return camera;
}

CameraPose CameraPose::Blend(const CameraPose& from, const CameraPose& to, float t) {
    // Keeps an overshooting blend factor from extrapolating past either pose.
    t = std::clamp(t, 0.0f, 1.0f);
    CameraPose out;
    out.position = glm::mix(from.position, to.position, t);
    out.rotation = glm::slerp(from.rotation, to.rotation, t);
    out.fovY = glm::mix(from.fovY, to.fovY, t);
    out.nearPlane = glm::mix(from.nearPlane, to.nearPlane, t);
    out.farPlane = glm::mix(from.farPlane, to.farPlane, t);
    return out;
}

void VirtualCamera::LookAlong(glm::vec3 direction) {
    // A zero direction cannot be normalized, so the old rotation stays.
    if (glm::length(direction) < 1e-6f) return;
    const glm::vec3 dir = glm::normalize(direction);
    // Looking almost straight up or down, world up would be parallel to the view and give no
    // usable rotation.
    const glm::vec3 up = std::abs(dir.y) > 0.999f ? glm::vec3(0, 0, -1) : glm::vec3(0, 1, 0);
    rotation = glm::quatLookAtRH(dir, up);
}

void VirtualCamera::Follow(std::function<glm::vec3()> target) {
    target_ = std::move(target);
    // The next update jumps to the new target instead of gliding over from the old one.
    snapped_ = false;
}

void VirtualCamera::SetEnabled(bool enabled) {
    if (enabled && !enabled_) snapped_ = false;
    enabled_ = enabled;
}

void VirtualCamera::SnapToTarget() {
    if (!target_) return;
    tracked_ = Desired();
    snapped_ = true;
}

void VirtualCamera::Update(float dt) {
    if (!enabled_ || !target_) return;
    if (!snapped_) {
        SnapToTarget();
        return;
    }
    // The gap is turned into camera axes so each has its own damping, then turned back. With
    // damping 1 and dt 0.5, a tenth of the gap remains; two such steps leave a hundredth, so the
    // frame rate does not matter.
    const glm::vec3 gap = glm::inverse(rotation) * (Desired() - tracked_);
    const glm::vec3 moved(gap.x * (1.0f - Remaining(dt, framing.damping.x)),
                          gap.y * (1.0f - Remaining(dt, framing.damping.y)),
                          gap.z * (1.0f - Remaining(dt, framing.damping.z)));
    tracked_ += rotation * moved;
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose;
    pose.rotation = rotation;
    // Backs away from the tracked point along the view direction, which keeps that point in the
    // centre of the view.
    pose.position = tracked_ - (rotation * glm::vec3(0, 0, -1)) * framing.cameraDistance;
    pose.fovY = fovY;
    pose.nearPlane = nearPlane;
    pose.farPlane = farPlane;
    return pose;
}

}  // namespace sinkhole::render
