// Frustum.h: the six planes of a view-projection matrix and sphere and box tests against them.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace sinkhole::render {

class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const glm::mat4& viewProjection);

    // True when some part of the sphere may be inside (conservative near the corners).
    bool IntersectsSphere(glm::vec3 centre, float radius) const {
        for (const glm::vec4& p : planes_) {
            if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius) return false;
        }
        return true;
    }
    // True when some part of the axis-aligned box may be inside (conservative near the corners).
    bool IntersectsBox(glm::vec3 min, glm::vec3 max) const {
        for (const glm::vec4& p : planes_) {
            const glm::vec3 far{p.x >= 0.0f ? max.x : min.x, p.y >= 0.0f ? max.y : min.y,
                                p.z >= 0.0f ? max.z : min.z};
            if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.0f) return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> planes_{};  // normalised, pointing inwards
};

}  // namespace sinkhole::render
