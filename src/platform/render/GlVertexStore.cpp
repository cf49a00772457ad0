// GlVertexStore.cpp: expanding meshes into texels, writing them row by row, and the pulled instance layout.
#include "platform/render/GlVertexStore.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/DrawList.h"
#include "platform/render/GlMesh.h"
#include "platform/render/MeshPulling.h"
#include "platform/render/RenderWorld.h"

namespace sinkhole::render {
namespace {

// Keeps the triangle lists of pulled meshes in a float texture and draws them instanced without a
// vertex buffer. Sync compares each mesh's version with the one last written, grows the texture if
// the world needs more rows, and passes changed meshes to Write as three texels per vertex. For
// drawing, Bind attaches the texture, BindInstances sets the per-instance attributes and
// DrawInstanced issues the call. Sync belongs before Bind, since its uploads unbind the texture of
// the active unit.
constexpr GLsizei kWidth = static_cast<GLsizei>(pulling::kStoreWidth);
constexpr GLsizei kMostRows =
    static_cast<GLsizei>(pulling::kStoreVertices * pulling::kTexelsPerVertex / pulling::kStoreWidth);

}  // namespace

GlVertexStore::~GlVertexStore() {
    if (texture_) glDeleteTextures(1, &texture_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlVertexStore::Sync(const RenderWorld& world) {
    // Worlds are told apart by address; versions of one say nothing about the meshes of another.
    if (world_ != &world) {
        world_ = &world;
        versions_.clear();
    }
    const std::uint32_t texels = world.PulledVertices() * pulling::kTexelsPerVertex;
    // Rounds up to whole rows: 500 vertices are 1500 texels, which take 2 rows.
    const auto rows = static_cast<GLsizei>((texels + pulling::kStoreWidth - 1) / pulling::kStoreWidth);
    if (rows > rows_) {
        // At least doubling keeps reallocations rare: needing 20 rows with 16 present gives 32.
        // The new storage has undefined contents, so the versions are cleared and the loop below
        // writes every pulled mesh again.
        Grow(std::min(std::max({rows, rows_ * 2, GLsizei{16}}), kMostRows));
        versions_.clear();
    }
    // New entries start at 0, the mark for not yet written.
    versions_.resize(static_cast<std::size_t>(world.MeshCount()), 0);
    for (std::size_t i = 0; i < versions_.size(); ++i) {
        // Mesh ids start at 1, so entry i belongs to id i + 1.
        const RenderWorld::MeshRecord* record = world.Mesh(MeshId{static_cast<std::uint32_t>(i + 1)});
        if (versions_[i] == record->version) continue;
        // Recorded before the slot is looked at, so a mesh that is not pulled is also skipped
        // until its version changes.
        versions_[i] = record->version;
        const PulledSlot& slot = record->pulled;
        if (slot.vertices == 0) continue;
        // The triangle list, one vertex per index: position and rim, normal, colour.
        texels_.clear();
        for (std::uint32_t index : record->data.indices) {
            const Vertex& v = record->data.vertices[index];
            texels_.emplace_back(v.position, v.rim);
            texels_.emplace_back(v.normal, 0.0f);
            texels_.push_back(v.colour);
        }
        Write(slot.first, texels_);
    }
}

void GlVertexStore::Grow(GLsizei rows) {
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, rows, 0, GL_RGBA, GL_FLOAT, nullptr);
    // Read with texelFetch only; float textures filter on no ES 3 device without an extension.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    rows_ = rows;
}

void GlVertexStore::Write(std::uint32_t firstVertex, const std::vector<glm::vec4>& texels) const {
    if (texels.empty() || texture_ == 0) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Unpacking state is global to the context, so it is set here in case another upload changed
    // it; texels_ is tightly packed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The span runs from the middle of one row to the middle of another: the first row's tail, the whole
    // rows between, the last row's head.
    std::size_t at = static_cast<std::size_t>(firstVertex) * pulling::kTexelsPerVertex;
    std::size_t done = 0;
    while (done < texels.size()) {
        // For 1000 vertices from vertex 341, the span starts at texel 1023: one texel ends row 0,
        // two whole rows go in one upload, and the remaining 951 texels start row 3.
        const auto x = static_cast<GLsizei>(at % pulling::kStoreWidth);
        const auto y = static_cast<GLsizei>(at / pulling::kStoreWidth);
        const std::size_t left = texels.size() - done;
        GLsizei width = kWidth - x;
        GLsizei height = 1;
        if (x == 0 && left >= pulling::kStoreWidth) {
            height = static_cast<GLsizei>(left / pulling::kStoreWidth);
        } else {
            width = static_cast<GLsizei>(std::min<std::size_t>(left, static_cast<std::size_t>(width)));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_FLOAT, texels.data() + done);
        const auto written = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        done += written;
        at += written;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlVertexStore::Bind(GLuint unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Unit 0 is made active again, so later binds elsewhere do not replace this texture unless
    // they use its unit.
    glActiveTexture(GL_TEXTURE0);
}

void GlVertexStore::BindInstances(GLuint buffer, std::uint32_t first) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        // Enabling and divisors are stored in the vertex array, so once is enough; divisor 1
        // advances an attribute per instance rather than per vertex.
        for (GLuint a : {2u, 3u, 4u, 5u, 6u, 9u}) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    }
    glBindVertexArray(vao_);
    // Repeated on every call because the start instance goes into the attribute pointers: the draw
    // call has no base instance. The vertex array stays bound for DrawInstanced.
    PointInstanceAttributes(buffer, first, true);
}

void GlVertexStore::DrawInstanced(GLsizei vertices, GLsizei instances) {
    glDrawArraysInstanced(GL_TRIANGLES, 0, vertices, instances);
}

}  // namespace sinkhole::render
