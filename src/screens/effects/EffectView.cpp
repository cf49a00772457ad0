// EffectView.cpp: viewport projections through a perspective camera.
#include "screens/effects/EffectView.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Camera.h"

namespace sinkhole {

// Converts points between world and viewport, with z as the distance along the camera's forward
// axis, and wraps both conversions in closures that look up camera and aspect ratio at every call.
glm::vec3 CameraWorldToViewport(const render::Camera& camera, float aspect, glm::vec3 world) {
    const glm::vec4 clip = camera.ViewProjection(aspect) * glm::vec4(world, 1.0f);
    // Keeps the division finite in the camera's own plane. Behind the camera x and y come out
    // mirrored, so callers must check z.
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f,
            glm::dot(world - camera.position, camera.Forward())};
}

glm::vec3 CameraViewportToWorld(const render::Camera& camera, float aspect, glm::vec3 viewport) {
    const float tanHalf = std::tan(camera.fovY * 0.5f);
    // The offset at depth 1: x 0.5 gives 0, x 1 gives tanHalf * aspect. Scaling it by viewport.z
    // reaches the wanted depth.
    const glm::vec3 local((viewport.x * 2.0f - 1.0f) * tanHalf * aspect, (viewport.y * 2.0f - 1.0f) * tanHalf,
                          -1.0f);
    return camera.position + camera.rotation * (local * viewport.z);
}

EffectView EffectViewOf(std::function<const render::Camera*()> camera, std::function<float()> aspect) {
    EffectView view;
    view.worldToViewport = [camera, aspect](glm::vec3 world) {
        const render::Camera* cam = camera ? camera() : nullptr;
        if (cam == nullptr) return glm::vec3(0.5f, 0.5f, -1.0f);
        return CameraWorldToViewport(*cam, aspect ? aspect() : 9.0f / 16.0f, world);
    };
    view.viewportToWorld = [camera, aspect](glm::vec3 viewport) {
        const render::Camera* cam = camera ? camera() : nullptr;
        if (cam == nullptr) return glm::vec3(0.0f);
        return CameraViewportToWorld(*cam, aspect ? aspect() : 9.0f / 16.0f, viewport);
    };
    // hole stays empty here; calling it before it is assigned would throw.
    return view;
}

}  // namespace sinkhole
