// GlMesh.h: a mesh on the GPU: vertex and index buffers in a vertex array that also reads instance data.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>

#include "platform/render/MeshData.h"

namespace sinkhole::render {

// Points the bound vertex array's instance attributes (model matrix 2..5, colour 6, and with `meshSlots` the
// pulled mesh's first vertex and count, 9) at `buffer` from instance `first` on.
void PointInstanceAttributes(GLuint buffer, std::uint32_t first, bool meshSlots);

class GlMesh {
public:
    GlMesh() = default;
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    GlMesh(GlMesh&& other) noexcept { *this = std::move(other); }
    GlMesh& operator=(GlMesh&& other) noexcept;
    ~GlMesh() { Release(); }

    // Uploads the mesh; the vertex array binds position (0), normal (1), colour (7) and rim (8), and for
    // instanced meshes reads the model matrix (2..5) and colour (6) once per instance.
    void Upload(const MeshData& mesh, bool instanced = true);
    // Points the instance attributes (model matrix 2..5, colour 6) at `buffer` from instance `first` on.
    void BindInstances(GLuint buffer, std::uint32_t first) const;
    void DrawInstanced(GLsizei instances) const;
    // Draws a mesh uploaded without instancing.
    void Draw() const;
    bool Empty() const { return indexCount_ == 0; }

    std::uint32_t version = 0;  // the world mesh version this upload holds

private:
    void Release();

    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace sinkhole::render
