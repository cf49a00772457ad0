// ShadowFit.h: places the sun's orthographic shadow view over the ground the camera sees.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Camera.h"

namespace sinkhole::render {

struct ShadowView {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 centre{0.0f};  // middle of the covered ground
    float radius = 0.0f;  // half the width of the covered square
};

// `lightDirection` is the way the light travels. The covered area is snapped to whole shadow-map texels
// so that shadows do not crawl while the camera moves.
ShadowView FitShadow(const Camera& camera, float aspect, glm::vec3 lightDirection, int mapSize,
                     float maxDistance = 45.0f, float casterHeight = 4.0f);

}  // namespace sinkhole::render
