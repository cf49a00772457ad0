// DrawList.h: the visible instances of a frame, culled and grouped into batches of one mesh and material,
// and the batches into draws (pulled batches of one material and vertex class in one call). Every vector is
// kept between frames, so a frame allocates nothing once the lists have grown.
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

// Per-instance data as the GPU reads it: for pulled draws also the mesh's slot in the vertex store.
struct InstanceGpu {
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};
    std::int32_t firstVertex = 0;
    std::int32_t vertices = 0;
};

struct Batch {
    MeshId mesh;
    MaterialId material;
    std::uint32_t first = 0;  // into the instance array
    std::uint32_t count = 0;
    bool castsShadow = false;
    bool transparent = false;  // blended batches come after every opaque one
    bool contactShadow = false;  // drawn by its own pass, and only without a shadow map
    // Vertices a pulled draw takes per instance (its vertex class's); 0 for a draw from the mesh's own
    // buffers. A pulled draw's instances may be of different meshes of the class.
    std::uint32_t pulledVertices = 0;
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
    // The main pass's calls: the batches, with neighbouring opaque pulled ones of one material and vertex
    // class merged.
    std::span<const Batch> Draws() const { return draws_; }
    // Shadow-casting instance runs: neighbouring caster batches of one mesh, or pulled ones of one vertex
    // class, merged (depth needs no material).
    std::span<const Batch> ShadowRuns() const { return shadowRuns_; }
    // Triangles the pulled draws and shadow runs send past their instances' own (collapsed to nothing).
    std::uint64_t DrawPadding() const { return drawPadding_; }
    std::uint64_t ShadowPadding() const { return shadowPadding_; }
    int Culled() const { return culled_; }
    // Whether ground patch `index` of the world is visible and in view (camera lists only).
    bool GroundInView(std::size_t index) const {
        return index < groundsInView_.size() && groundsInView_[index] != 0;
    }

private:
    static void Collect(const RenderWorld& world, const Frustum& frustum, DrawList* view, DrawList* casters,
                        float reach);
    void Clear();
    // `caster`: a key for the sun's list, where pulled casters of a class sort together whatever their
    // material and the others by mesh first.
    void Key(const RenderWorld& world, std::uint32_t slot, bool caster);
    void Sort(const RenderWorld& world);

    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> meshInstances_;  // per mesh number, its instances in the list
    std::vector<InstanceGpu> instances_;
    std::vector<Batch> batches_;
    std::vector<Batch> draws_;
    std::vector<Batch> shadowRuns_;
    std::uint64_t drawPadding_ = 0;
    std::uint64_t shadowPadding_ = 0;
    std::vector<std::uint8_t> groundsInView_;
    int culled_ = 0;
};

}  // namespace sinkhole::render
