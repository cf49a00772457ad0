// ShadowFit.cpp: the camera's ground footprint, a bounding circle around it and a texel-snapped light box.
#include "platform/render/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace sinkhole::render {

// Casts rays through the four screen corners to the ground, encloses the hits in a circle and
// builds an orthographic light view around it. The circle's centre is snapped in light space
// before the view is made, so both use the same texel grid.
ShadowView FitShadow(const Camera& camera, float aspect, glm::vec3 lightDirection, int mapSize,
                     float maxDistance, float casterHeight) {
    const glm::vec2 size(aspect * 100.0f, 100.0f);
    const glm::vec2 corners[4] = {{0, 0}, {size.x, 0}, {0, size.y}, {size.x, size.y}};
    glm::vec3 points[4];
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 4; ++i) {
        const Ray ray = camera.ScreenToRay(corners[i], size);
        float t = maxDistance;
        // Level or rising rays never meet the ground and keep maxDistance. From height 10 with
        // slope -0.5, t is 20.
        if (ray.direction.y < -1e-4f) t = std::min(t, -ray.origin.y / ray.direction.y);
        points[i] = ray.origin + ray.direction * t;
        points[i].y = 0.0f;
        centre += points[i] * 0.25f;
    }
    float radius = 0.0f;
    for (const glm::vec3& p : points) radius = std::max(radius, glm::length(p - centre));
    // Whole units keep the texel size steady under small changes: 12.3 + 4 becomes 17.
    radius = std::ceil(radius + casterHeight);

    const glm::vec3 light = glm::normalize(lightDirection);
    const glm::vec3 up = std::abs(light.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Snap the centre to texels in the light's own axes.
    const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), light, up);
    glm::vec3 local = glm::vec3(turn * glm::vec4(centre, 1.0f));
    const float texel = 2.0f * radius / static_cast<float>(std::max(mapSize, 1));
    // Depth stays unsnapped, as moving along the light does not shift texels.
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    centre = glm::vec3(glm::inverse(turn) * glm::vec4(local, 1.0f));

    const float back = radius + casterHeight * 4.0f;
    const glm::mat4 view = glm::lookAt(centre - light * back, centre, up);
    const glm::mat4 projection =
        glm::ortho(-radius, radius, -radius, radius, 0.1f, back + radius + casterHeight);
    return {projection * view, centre, radius};
}

}  // namespace sinkhole::render
