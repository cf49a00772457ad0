// DebugLines.h: coloured lines and simple wire shapes for debugging, kept until cleared.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

namespace sinkhole::render {

struct LineVertex {
    glm::vec3 position{0.0f};
    glm::vec4 colour{1.0f};
};

class DebugLines {
public:
    void Line(glm::vec3 a, glm::vec3 b, glm::vec4 colour);
    void Box(glm::vec3 centre, glm::vec3 halfExtents, glm::vec4 colour);
    // A circle in the horizontal plane through `centre`.
    void Circle(glm::vec3 centre, float radius, glm::vec4 colour, int segments = 32);
    void Cross(glm::vec3 centre, float size, glm::vec4 colour);
    void Clear() { vertices_.clear(); }

    int LineCount() const { return static_cast<int>(vertices_.size() / 2); }
    std::span<const LineVertex> Vertices() const { return vertices_; }

private:
    std::vector<LineVertex> vertices_;
};

}  // namespace sinkhole::render
