// RandomPointOnMeshSurface.cpp: triangle choice, the facing test and the uniform point in a triangle.
#include "level/map/RandomPointOnMeshSurface.h"

#include "platform/log/Log.h"
#include "platform/render/RenderWorld.h"
#include "platform/runtime/World.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole {

// Draws triangles at random until one whose normal points down in world space turns up, then
// returns a random point inside it. RandomPoint asks FindMesh for the mesh on each call, and a
// mesh set on the component wins over the one its renderer shows. The triangle last drawn and its
// normal stay in the public fields even when the call gives up.
const render::MeshData* RandomPointOnMeshSurface::FindMesh() const {
    if (hasOwn_) return &own_;
    const auto* renderer = GetComponent<scene::MeshRenderer>();
    const auto* target = GetWorld().GetService<render::RenderWorld>();
    if (renderer == nullptr || target == nullptr) return nullptr;
    const auto* record = target->Mesh(renderer->Mesh());
    return record != nullptr ? &record->data : nullptr;
}

std::optional<glm::vec3> RandomPointOnMeshSurface::RandomPoint() {
    const render::MeshData* mesh = FindMesh();
    if (mesh == nullptr || mesh->indices.size() < 3) {
        log::Warn("map", "no mesh to pick a point on for '", Name(), "'");
        return std::nullopt;
    }
    const std::size_t triangles = mesh->indices.size() / 3;
    const Transform& t = GetTransform();
    for (;;) {
        // Each triangle is equally likely whatever its area, so finely divided stretches of a mesh
        // receive more points.
        const std::size_t k = random_.Index(triangles);
        a = mesh->indices[3 * k];
        b = mesh->indices[3 * k + 1];
        c = mesh->indices[3 * k + 2];
        const glm::vec3 pa = mesh->vertices[a].position;
        const glm::vec3 pb = mesh->vertices[b].position;
        const glm::vec3 pc = mesh->vertices[c].position;
        normal = t.TransformDirection(glm::cross(pa - pb, pc - pb));
        if (normal.y < 0.0f) {
            float r1 = random_.Value();
            float r2 = random_.Value();
            // Folds draws beyond the diagonal back into the triangle: 0.7 and 0.6 become 0.3 and
            // 0.4, which keeps the points evenly spread.
            if (r1 + r2 > 1.0f) {
                r1 = 1.0f - r1;
                r2 = 1.0f - r2;
            }
            randomPoint = t.TransformPoint(pb + r1 * (pa - pb) + r2 * (pc - pb));
            return randomPoint;
        }
        ++counter;
        if (counter > kRejectionLimit) {
            log::Info("map", "no");
            return std::nullopt;
        }
    }
}

}  // namespace sinkhole
