// GlVertexStore.h: the pulled meshes' triangle lists in one RGBA32F texture, and the vertex array a pulled
// draw reads its instances through. The texture follows the world's meshes: a mesh is written when it is
// added or replaced, and the texture grows (everything written again) when the store outgrows it.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace sinkhole::render {

class RenderWorld;

class GlVertexStore {
public:
    GlVertexStore() = default;
    GlVertexStore(const GlVertexStore&) = delete;
    GlVertexStore& operator=(const GlVertexStore&) = delete;
    ~GlVertexStore();

    // Writes the pulled meshes that are new or changed since the last call (all of them for another world).
    void Sync(const RenderWorld& world);
    // Binds the texture to texture unit `unit`.
    void Bind(GLuint unit) const;
    // Points the instance attributes (model matrix 2..5, colour 6, slot 9) at `buffer` from instance `first`.
    void BindInstances(GLuint buffer, std::uint32_t first);
    // `vertices` vertices (the draw's vertex class) for each of `instances` instances.
    static void DrawInstanced(GLsizei vertices, GLsizei instances);

private:
    void Grow(GLsizei rows);
    void Write(std::uint32_t firstVertex, const std::vector<glm::vec4>& texels) const;

    const RenderWorld* world_ = nullptr;
    std::vector<std::uint32_t> versions_;  // per mesh, the version written (0: none)
    std::vector<glm::vec4> texels_;  // one mesh's, reused
    GLuint texture_ = 0;
    GLsizei rows_ = 0;
    GLuint vao_ = 0;
};

}  // namespace sinkhole::render
