// VirtualCamera.h: a camera rig that follows a target with a framing distance, per-axis damping and an
// offset.
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "platform/render/Camera.h"

namespace sinkhole::render {

// How a virtual camera frames its target.
struct FramingBody {
    float cameraDistance = 10.0f;
    // Seconds the camera takes to catch up with the target along its own right, up and forward axes
    // (after that time a hundredth of the gap is left); 0 follows at once.
    glm::vec3 damping{1.0f};
    glm::vec3 trackedObjectOffset{0.0f};  // world offset added to the target's position
};

// Where a virtual camera stands and what it looks through, ready to become a Camera.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fovY = glm::radians(40.0f);
    float nearPlane = 0.3f;
    float farPlane = 300.0f;

    Camera ToCamera() const;
    static CameraPose Blend(const CameraPose& from, const CameraPose& to, float t);
};

class VirtualCamera {
public:
    explicit VirtualCamera(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    int priority = 10;
    FramingBody framing;
    // The fixed direction the camera looks along (local -z) and its lens.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fovY = glm::radians(40.0f);
    float nearPlane = 0.3f;
    float farPlane = 300.0f;

    // Looks along the given world direction (world up is +y).
    void LookAlong(glm::vec3 direction);

    // The target is read every update; an empty function stops following and the camera stays where it is.
    // A target that may be destroyed first should be read through a LifetimeWatch inside the function.
    void Follow(std::function<glm::vec3()> target);
    bool HasTarget() const { return static_cast<bool>(target_); }

    // Disabled cameras are not updated and cannot be live. Enabling snaps the camera onto its target.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // Jumps straight onto the target without damping (after a teleport).
    void SnapToTarget();
    // Moves the tracked point towards the target by the damping over dt seconds.
    void Update(float dt);

    glm::vec3 TrackedPoint() const { return tracked_; }
    CameraPose Pose() const;

private:
    glm::vec3 Desired() const { return target_() + framing.trackedObjectOffset; }

    std::string name_;
    std::function<glm::vec3()> target_;
    glm::vec3 tracked_{0.0f};
    bool enabled_ = true;
    bool snapped_ = false;
};

}  // namespace sinkhole::render
