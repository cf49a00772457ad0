// GuideMeshes.cpp: an arrow extruded from its outline, and letters put together from boxes.
#include "gameplay/hole/GuideMeshes.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/render/Primitives.h"

namespace sinkhole::guide_meshes {
namespace {

// A triangle facing `normal` (wound counter-clockwise seen from that side).
void Face(render::MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal) {
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0.0f) std::swap(b, c);
    const std::uint32_t i = mesh.Add(a, normal);
    const std::uint32_t j = mesh.Add(b, normal);
    const std::uint32_t k = mesh.Add(c, normal);
    mesh.Triangle(i, j, k);
}

void Append(render::MeshData& into, const render::MeshData& part, glm::vec3 offset) {
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    for (const render::Vertex& v : part.vertices) into.Add(v.position + offset, v.normal);
    for (std::uint32_t index : part.indices) into.indices.push_back(base + index);
}

// Letter strokes on a grid of one letter: x from 0 to 1, y from 0 to 1 (scaled by the caller).
struct Stroke {
    float x0, y0, x1, y1;
};

constexpr float kStroke = 0.26f;  // of a letter's height
constexpr float kLetterWidth = 0.62f;  // of a letter's height
constexpr float kGap = 0.16f;  // between letters, of the height

}  // namespace

render::MeshData Arrow(const ArrowSize& size, float grow, float lift) {
    // The outline, counter-clockwise seen from above; the head's sides move out by `grow` along their normal.
    const float g = grow;
    const float headSlope = std::atan2(size.headHalfWidth, size.tip - size.shoulder);
    const float tipOut = g / std::sin(headSlope);
    const std::array<glm::vec2, 7> outline = {
        glm::vec2(size.tail - g, size.shaftHalfWidth + g),
        glm::vec2(size.shoulder - g, size.shaftHalfWidth + g),
        glm::vec2(size.shoulder - g, size.headHalfWidth + g * 1.6f),
        glm::vec2(size.tip + tipOut, 0.0f),
        glm::vec2(size.shoulder - g, -size.headHalfWidth - g * 1.6f),
        glm::vec2(size.shoulder - g, -size.shaftHalfWidth - g),
        glm::vec2(size.tail - g, -size.shaftHalfWidth - g),
    };
    const float top = lift + size.thickness;
    const float bottom = lift;
    const auto at = [](glm::vec2 p, float y) { return glm::vec3(p.x, y, p.y); };
    render::MeshData mesh;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Top: the shaft's rectangle and the head's triangle.
    Face(mesh, at(outline[0], top), at(outline[1], top), at(outline[5], top), up);
    Face(mesh, at(outline[0], top), at(outline[5], top), at(outline[6], top), up);
    Face(mesh, at(outline[2], top), at(outline[3], top), at(outline[4], top), up);
    // Sides, each facing out of the outline (nobody sees the bottom): which side is out follows from the
    // outline's turning sense.
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float out = area > 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        const glm::vec2 edge = b - a;
        const glm::vec3 normal = glm::normalize(glm::vec3(edge.y, 0.0f, -edge.x)) * out;
        Face(mesh, at(a, bottom), at(b, bottom), at(b, top), normal);
        Face(mesh, at(a, bottom), at(b, top), at(a, top), normal);
    }
    return mesh;
}

float FullLettersWidth(float height) {
    return height * (4.0f * kLetterWidth + 3.0f * kGap);
}

render::MeshData FullLetters(float height, float depth) {
    const float s = kStroke;
    const float w = kLetterWidth;
    // F, U, L, L in letter units (x across one letter of width w, y from the foot to 1).
    const std::array<std::array<Stroke, 3>, 4> letters = {{
        {{{0, 0, s, 1}, {s, 1 - s, w, 1}, {s, 0.5f - s * 0.5f, w * 0.85f, 0.5f + s * 0.5f}}},
        {{{0, s, s, 1}, {w - s, s, w, 1}, {0, 0, w, s}}},
        {{{0, s, s, 1}, {0, 0, w, s}, {0, 0, 0, 0}}},
        {{{0, s, s, 1}, {0, 0, w, s}, {0, 0, 0, 0}}},
    }};
    render::MeshData mesh;
    const float left = -FullLettersWidth(height) * 0.5f;
    for (std::size_t l = 0; l < letters.size(); ++l) {
        const float x = left + height * static_cast<float>(l) * (w + kGap);
        for (const Stroke& stroke : letters[l]) {
            if (stroke.x1 <= stroke.x0 || stroke.y1 <= stroke.y0) continue;
            const glm::vec3 box((stroke.x1 - stroke.x0) * height, (stroke.y1 - stroke.y0) * height, depth);
            const glm::vec3 centre(x + (stroke.x0 + stroke.x1) * 0.5f * height,
                                   ((stroke.y0 + stroke.y1) * 0.5f - 0.5f) * height, 0.0f);
            Append(mesh, render::primitives::Box(box), centre);
        }
    }
    return mesh;
}

}  // namespace sinkhole::guide_meshes
