// MeshData.h: a triangle mesh on the CPU side: positions with normals and colours, indices and a bounding
// sphere.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace sinkhole::render {

// The lit colour is the material's base colour times the instance's colour times the vertex's colour
// (linear, white unless a mesh colours its parts, as a prop merged from coloured pieces does); `rim` is how
// much of the material's rim light the vertex takes (0 on flat markings merged into a lit mesh).
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 colour{1.0f};
    float rim = 1.0f;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // counter-clockwise triangles seen from outside

    // Adds a vertex and returns its index.
    std::uint32_t Add(glm::vec3 position, glm::vec3 normal, glm::vec4 colour = glm::vec4(1.0f),
                      float rim = 1.0f) {
        vertices.push_back({position, normal, colour, rim});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

// A sphere around every vertex of the mesh (centre of the bounding box, farthest vertex as radius).
struct BoundingSphere {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};
BoundingSphere ComputeBounds(const MeshData& mesh);

}  // namespace sinkhole::render
