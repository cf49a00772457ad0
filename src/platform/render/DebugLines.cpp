// DebugLines.cpp: wire shapes broken into line segments.
#include "platform/render/DebugLines.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace sinkhole::render {

// Each shape is reduced to calls of Line, which appends two vertices, so consecutive pairs are
// segments and LineCount can halve the size.
void DebugLines::Line(glm::vec3 a, glm::vec3 b, glm::vec4 colour) {
    vertices_.push_back({a, colour});
    vertices_.push_back({b, colour});
}

void DebugLines::Box(glm::vec3 c, glm::vec3 h, glm::vec4 colour) {
    auto corner = [&](int i) {
        // Bits 1, 2 and 4 pick the positive side in x, y and z: corner 5 is +x, -y, +z.
        return c + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    };
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            // Going only from a clear bit to a set one draws each of the 12 edges once.
            if (!(i & bit)) Line(corner(i), corner(i | bit), colour);
        }
    }
}

void DebugLines::Circle(glm::vec3 centre, float radius, glm::vec4 colour, int segments) {
    // A count of zero or less still gives a triangle.
    segments = std::max(segments, 3);
    auto at = [&](int i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        return centre + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * radius;
    };
    for (int i = 0; i < segments; ++i) Line(at(i), at(i + 1), colour);
}

void DebugLines::Cross(glm::vec3 c, float size, glm::vec4 colour) {
    const float h = size * 0.5f;
    Line(c - glm::vec3(h, 0, 0), c + glm::vec3(h, 0, 0), colour);
    Line(c - glm::vec3(0, h, 0), c + glm::vec3(0, h, 0), colour);
    Line(c - glm::vec3(0, 0, h), c + glm::vec3(0, 0, h), colour);
}

}  // namespace sinkhole::render
