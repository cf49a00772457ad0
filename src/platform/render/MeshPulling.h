// MeshPulling.h: which meshes are drawn by vertex pulling (instances of different meshes in one call), their
// vertex class and their place in the shared vertex store. The same rule for every renderer, so the null
// renderer's plan counts what the GL renderer draws.
#pragma once

#include <cstdint>

namespace sinkhole::render {

namespace pulling {

// Vertex classes: class k draws the whole triangles of (64 << k) vertices per instance; an instance's
// vertices past its own mesh's collapse to nothing. Classes a power of two apart waste at most half of a
// call's vertices.
inline constexpr std::uint8_t kClasses = 7;  // up to 4095 vertices; larger meshes keep their own buffers
inline constexpr std::uint8_t kClassicClass = 15;  // sorts after every pulled class
// The store holds this many vertices (three RGBA32F texels each, 1024 texels a row: 768 rows, within the
// 1024 any GL 3.3 or ES 3.0 device offers); meshes beyond it keep their own buffers.
inline constexpr std::uint32_t kStoreVertices = 1u << 18;
inline constexpr std::uint32_t kStoreWidth = 1024;
inline constexpr std::uint32_t kTexelsPerVertex = 3;
// A mesh whose instances in a list would run more extra vertices than this when pulled is drawn from its
// own buffers: a mesh of many instances takes a call either way, and pulling only adds to its vertex work.
inline constexpr std::uint64_t kMostExtraVertices = 32768;

}  // namespace pulling

// A mesh's place in the vertex store: its triangle list, one vertex per index, from vertex `first` on.
struct PulledSlot {
    std::uint32_t first = 0;
    std::uint32_t vertices = 0;  // the mesh's index count; 0 when the mesh is drawn from its own buffers
    std::uint32_t room = 0;  // vertices kept for it, so a mesh replaced by one no larger stays in place
    // Vertices an instance runs through the vertex shader when pulled beyond those its own indexed draw
    // runs (its shared vertices): the triangle list unshared and padded to the class.
    std::uint32_t extraVertices = 0;
    std::uint8_t vertexClass = pulling::kClassicClass;
};

namespace pulling {

// The class of a mesh with `vertices` triangle-list vertices, or kClassicClass.
std::uint8_t ClassOf(std::uint32_t vertices);
// The vertices a call of the class draws per instance.
constexpr std::uint32_t ClassVertices(std::uint8_t vertexClass) {
    return (64u << vertexClass) / 3 * 3;
}
// The slot of a mesh of `vertices` triangle-list vertices (`shared` in its vertex buffer): in `previous`'s
// place when it fits there, else at `end` of the store when there is room (moving `end` on), else not pulled.
PulledSlot Place(std::uint32_t vertices, std::uint32_t shared, const PulledSlot& previous,
                 std::uint32_t& end);

}  // namespace pulling
}  // namespace sinkhole::render
