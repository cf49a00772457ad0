// EffectView.h: what the effect overlay needs of the 3D view: the main camera's projections and the hole.
#pragma once

#include <functional>

#include <glm/vec3.hpp>

namespace sinkhole {

class Transform;
namespace render {
class Camera;
}

// Viewport points run from (0, 0) at the bottom left of the game view to (1, 1) at its top right; their
// z is the distance in front of the camera (negative behind it). The game view is the area the
// interface is laid out over, so a viewport point times the interface's reference size is a point on
// its canvas.
struct EffectView {
    std::function<glm::vec3(glm::vec3 world)> worldToViewport;
    std::function<glm::vec3(glm::vec3 viewport)> viewportToWorld;
    // The current level's hole, or null while there is none.
    std::function<Transform*()> hole;

    bool CanProject() const { return worldToViewport != nullptr && viewportToWorld != nullptr; }
};

// Both projections through a camera looked up at every call (null: the point is reported behind the
// view), for a game view of the aspect ratio `aspect` returns (width / height).
EffectView EffectViewOf(std::function<const render::Camera*()> camera, std::function<float()> aspect);

// The conversions themselves, for one camera and aspect ratio.
glm::vec3 CameraWorldToViewport(const render::Camera& camera, float aspect, glm::vec3 world);
glm::vec3 CameraViewportToWorld(const render::Camera& camera, float aspect, glm::vec3 viewport);

}  // namespace sinkhole
