// DrawList.h: the visible instances of a frame, culled and grouped into batches of one mesh and material.
// Every vector is kept between frames, so a frame allocates nothing once the lists have grown.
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
    // A frame's two lists from one walk over the instances: `view` as Build(world, frustum) makes it and,
    // when given, `casters` as Build(world, frustum, true, reach) does.
    static void BuildFrame(const RenderWorld& world, const Frustum& frustum, DrawList& view,
                           DrawList* casters, float reach);

    std::span<const InstanceGpu> Instances() const { return instances_; }
    std::span<const Batch> Batches() const { return batches_; }
    // Shadow-casting instance runs: neighbouring caster batches of one mesh merged (depth needs no material).
    std::span<const Batch> ShadowRuns() const { return shadowRuns_; }
    int Culled() const { return culled_; }
    // Whether ground patch `index` of the world is visible and in view (camera lists only).
    bool GroundInView(std::size_t index) const {
        return index < groundsInView_.size() && groundsInView_[index] != 0;
    }

private:
    static void Collect(const RenderWorld& world, const Frustum& frustum, DrawList* view, DrawList* casters,
                        float reach);
    void Clear();
    void Key(const RenderWorld& world, std::uint32_t slot);
    void Sort(const RenderWorld& world);

    std::vector<std::uint64_t> keys_;
    std::vector<InstanceGpu> instances_;
    std::vector<Batch> batches_;
    std::vector<Batch> shadowRuns_;
    std::vector<std::uint8_t> groundsInView_;
    int culled_ = 0;
};

}  // namespace sinkhole::render
