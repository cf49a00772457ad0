// Camera.h: a perspective camera with the projections between the world and the screen.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace sinkhole::render {

// A ray from the camera through a screen point.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};  // unit length
};

// Where a world point lands on screen: pixels from the top left of the viewport, and whether it is in front.
struct ScreenPoint {
    glm::vec2 pixels{0.0f};
    float depth = 0.0f;  // distance along the view direction
    bool inFront = false;
};

class Camera {
public:
    glm::vec3 position{0.0f, 10.0f, 10.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the camera looks along its local -z, up is local +y
    float fovY = glm::radians(40.0f);  // vertical field of view in radians
    float nearPlane = 0.3f;
    float farPlane = 300.0f;

    // Turns the camera to look at a point (world up is +y).
    void LookAt(glm::vec3 target);
    glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, -1); }
    // The camera's own +x; the mirrored projection shows it on the left of the picture.
    glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
    glm::mat4 ViewProjection(float aspect) const { return Projection(aspect) * View(); }

    // World to viewport pixels (origin top left, y down) for a viewport of the given size.
    ScreenPoint WorldToScreen(glm::vec3 world, glm::vec2 viewportSize) const;
    // The ray through a viewport pixel (origin top left).
    Ray ScreenToRay(glm::vec2 pixels, glm::vec2 viewportSize) const;
    // Where the ray through a pixel meets the horizontal plane at the given height, if it does.
    std::optional<glm::vec3> ScreenToPlane(glm::vec2 pixels, glm::vec2 viewportSize,
                                           float planeY = 0.0f) const;
};

}  // namespace sinkhole::render
