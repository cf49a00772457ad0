// RandomPointOnMeshSurface.h: picks a random point on the downward-facing triangles of a mesh.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/render/MeshData.h"
#include "platform/runtime/Component.h"
#include "platform/time/Random.h"

namespace sinkhole {

// The mesh is the one given by SetMesh, else the mesh drawn by the object's MeshRenderer. A triangle
// is accepted when its normal (A - B) x (C - B), turned into world space, points down. Rejections add up
// over the component's whole life; once more than 100 have been counted, each further rejection ends
// the call with the log "no". A call that gives up returns nothing and leaves `randomPoint` as it was,
// so a stale point is never mistaken for a new one.
class RandomPointOnMeshSurface : public Component {
public:
    static constexpr int kRejectionLimit = 100;

    glm::vec3 randomPoint{0.0f};
    glm::vec3 normal{0.0f};
    std::uint32_t a = 0, b = 0, c = 0;
    int counter = 0;

    void SetMesh(render::MeshData mesh) {
        own_ = std::move(mesh);
        hasOwn_ = true;
    }
    void Seed(std::uint64_t seed) { random_.Seed(seed); }
    std::optional<glm::vec3> RandomPoint();

private:
    const render::MeshData* FindMesh() const;
    render::MeshData own_;
    bool hasOwn_ = false;
    Random random_{1};
};

}  // namespace sinkhole
