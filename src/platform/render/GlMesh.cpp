// GlMesh.cpp: buffer upload and the per-batch instance attribute offsets (GL 3.3 and ES 3.0 have no base
// instance).
#include "platform/render/GlMesh.h"

#include <cstddef>
#include <utility>

#include "platform/render/DrawList.h"

namespace sinkhole::render {

// Owns a vertex array with its vertex and index buffers, where 0 means no object. Upload records
// the mesh layout and index buffer in the vertex array but only enables the instance attributes;
// their pointers are set for each batch by PointInstanceAttributes. BindInstances therefore has to
// come before DrawInstanced, which binds nothing itself.
GlMesh& GlMesh::operator=(GlMesh&& other) noexcept {
    if (this != &other) {
        // The old objects go first or their names would be lost; the exchanges then leave zeros
        // behind, so releasing the source deletes nothing.
        Release();
        vao_ = std::exchange(other.vao_, 0);
        vbo_ = std::exchange(other.vbo_, 0);
        ibo_ = std::exchange(other.ibo_, 0);
        indexCount_ = std::exchange(other.indexCount_, 0);
        version = other.version;
    }
    return *this;
}

void GlMesh::Release() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    vao_ = vbo_ = ibo_ = 0;
    indexCount_ = 0;
}

void GlMesh::Upload(const MeshData& mesh, bool instanced) {
    // The names are made once; a later upload keeps them and replaces the buffers' contents.
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, rim)));
    // Locations 2 to 5 take the model matrix's columns and 6 the colour; divisor 1 steps them once
    // per instance instead of once per vertex.
    for (GLuint a = 2; a <= 6 && instanced; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    // The vertex array remembers this binding, so it must still be bound here, and is unbound only
    // afterwards.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(mesh.indices.size());
}

void PointInstanceAttributes(GLuint buffer, std::uint32_t first, bool meshSlots) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The batch's start goes into the pointers as a byte offset, so instance 0 of the draw reads
    // record `first`. Column 3 of the matrix, for example, lies 48 bytes further on, at location
    // 5.
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(InstanceGpu);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceGpu),
                              reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceGpu),
                          reinterpret_cast<const void*>(base + offsetof(InstanceGpu, colour)));
    if (meshSlots) {
        // The integer form hands the shader whole numbers without conversion to float. Upload does
        // not enable location 9, so a vertex array that uses mesh slots has to enable it and set
        // its divisor elsewhere.
        glVertexAttribIPointer(9, 2, GL_INT, sizeof(InstanceGpu),
                               reinterpret_cast<const void*>(base + offsetof(InstanceGpu, firstVertex)));
    }
}

void GlMesh::BindInstances(GLuint buffer, std::uint32_t first) const {
    glBindVertexArray(vao_);
    PointInstanceAttributes(buffer, first, false);
}

void GlMesh::Draw() const {
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

void GlMesh::DrawInstanced(GLsizei instances) const {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, instances);
}

}  // namespace sinkhole::render
