// Camera.cpp: view and projection matrices and the world-screen conversions built on them.
#include "platform/render/Camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace sinkhole::render {

void Camera::LookAt(glm::vec3 target) {
    const glm::vec3 dir = target - position;
    if (glm::length(dir) < 1e-6f) return;
    glm::vec3 up(0, 1, 0);
    if (std::abs(glm::dot(glm::normalize(dir), up)) > 0.999f) up = glm::vec3(0, 0, -1);
    rotation = glm::quatLookAtRH(glm::normalize(dir), up);
}

glm::mat4 Camera::View() const {
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(world);
}

glm::mat4 Camera::Projection(float aspect) const {
    // The game lays its world out with +x on the right of a view down +z (the joystick's right moves
    // the hole along +x). Our maths is right-handed, where that view would show +x on the left, so the
    // projection mirrors the picture's x; views through it see clockwise triangles as front faces.
    glm::mat4 projection = glm::perspective(fovY, aspect, nearPlane, farPlane);
    projection[0] = -projection[0];
    return projection;
}

ScreenPoint Camera::WorldToScreen(glm::vec3 world, glm::vec2 viewportSize) const {
    ScreenPoint out;
    const glm::vec4 clip = ViewProjection(viewportSize.x / viewportSize.y) * glm::vec4(world, 1.0f);
    out.depth = glm::dot(world - position, Forward());
    out.inFront = clip.w > 0.0f;
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    const glm::vec2 ndc(clip.x / w, clip.y / w);
    out.pixels = {(ndc.x * 0.5f + 0.5f) * viewportSize.x, (0.5f - ndc.y * 0.5f) * viewportSize.y};
    return out;
}

Ray Camera::ScreenToRay(glm::vec2 pixels, glm::vec2 viewportSize) const {
    const glm::vec2 ndc(pixels.x / viewportSize.x * 2.0f - 1.0f, 1.0f - pixels.y / viewportSize.y * 2.0f);
    const float tanHalf = std::tan(fovY * 0.5f);
    const float aspect = viewportSize.x / viewportSize.y;
    // Mirrored like the projection: the picture's right is the camera's -x.
    const glm::vec3 local(-ndc.x * tanHalf * aspect, ndc.y * tanHalf, -1.0f);
    return {position, glm::normalize(rotation * local)};
}

std::optional<glm::vec3> Camera::ScreenToPlane(glm::vec2 pixels, glm::vec2 viewportSize, float planeY) const {
    const Ray ray = ScreenToRay(pixels, viewportSize);
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    const float t = (planeY - ray.origin.y) / ray.direction.y;
    if (t < 0.0f) return std::nullopt;
    return ray.origin + ray.direction * t;
}

}  // namespace sinkhole::render
