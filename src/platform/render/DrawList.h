// DrawList.h: the visible instances of a frame, culled and grouped into batches of one mesh and material.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "platform/render/Frustum.h"
#include "platform/render/RenderTypes.h"

namespace sinkhole::render {

class RenderWorld;

// Per-instance data as the GPU reads it.
struct InstanceGpu {
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};
};

struct Batch {
    MeshId mesh;
    MaterialId material;
    std::uint32_t first = 0;  // into the instance array
    std::uint32_t count = 0;
    bool castsShadow = false;
    bool transparent = false;  // blended batches come after every opaque one
    bool contactShadow = false;  // drawn by its own pass, and only without a shadow map
};

class DrawList {
public:
    // Culls the world's visible instances against the frustum and sorts them into batches. With
    // `castersOnly` only shadow casters are taken, `reach` world units beyond the frustum too (the list the
    // sun's view draws: a prop just outside the view may throw its shadow into it).
    void Build(const RenderWorld& world, const Frustum& frustum, bool castersOnly = false,
               float reach = 0.0f);

    std::span<const InstanceGpu> Instances() const { return instances_; }
    std::span<const Batch> Batches() const { return batches_; }
    // Shadow-casting instance runs: neighbouring caster batches of one mesh merged (depth needs no material).
    std::span<const Batch> ShadowRuns() const { return shadowRuns_; }
    int Culled() const { return culled_; }

private:
    std::vector<std::uint64_t> keys_;
    std::vector<InstanceGpu> instances_;
    std::vector<Batch> batches_;
    std::vector<Batch> shadowRuns_;
    int culled_ = 0;
};

}  // namespace sinkhole::render
