// Frustum.h: the six planes of a view-projection matrix and a sphere test against them.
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

private:
    std::array<glm::vec4, 6> planes_{};  // normalised, pointing inwards
};

}  // namespace sinkhole::render
