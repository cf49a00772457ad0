// RenderSync.h: the world system that keeps the render world in step with the objects that draw.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/TransformWatch.h"
#include "platform/runtime/WorldSystem.h"
#include "platform/scene/MeshLibrary.h"

namespace sinkhole {
class World;
}
namespace sinkhole::render {
class RenderWorld;
}

namespace sinkhole::scene {

class MeshRenderer;
class GroundPatch;

// Make one after the World (and after the physics system) and let it go before the World:
//     World world;
//     render::RenderWorld scene;
//     scene::RenderSync sync(world, scene);
// It registers itself as a system and as the world's RenderSync, RenderWorld and MeshLibrary services.
// It empties the render world's ground list: ground patches of the maps fill it.
// Each frame, after everything else has moved things, it pushes the world matrix of each shown
// renderer whose transform chain changed since its last push and the place of each ground patch, and
// moves the render world's particles on. Renderers are listed by their watches as their chains change,
// so the sync looks only at what moved.
class RenderSync : public IWorldSystem {
public:
    static constexpr int kPriority = 1000;

    RenderSync(World& world, render::RenderWorld& target);
    ~RenderSync() override;
    RenderSync(const RenderSync&) = delete;
    RenderSync& operator=(const RenderSync&) = delete;

    void OnFrame(double dt, double unscaledDt) override;
    // What a frame does, for callers that draw without a frame step (screenshots, tools).
    void Sync();
    // Matrices pushed by the last Sync.
    int PushedLastSync() const { return pushedLast_; }
    int RendererCount() const { return static_cast<int>(renderers_.size()); }
    // Renderers listed for the next sync.
    int ListedCount() const { return static_cast<int>(changes_.Size()); }
    ChangeList& Changes() { return changes_; }

    MeshLibrary& Meshes() { return meshes_; }
    render::RenderWorld& Target() { return target_; }
    World& GetWorld() const { return world_; }

    // Called by the components.
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    int AcquireGround();
    void ReleaseGround(int index);
    void Add(GroundPatch& patch);
    void Remove(GroundPatch& patch);

private:
    World& world_;
    render::RenderWorld& target_;
    MeshLibrary meshes_;
    std::vector<MeshRenderer*> renderers_;
    ChangeList changes_;
    std::vector<MeshRenderer*> pushing_;  // reused by each sync
    std::vector<GroundPatch*> patches_;
    std::vector<bool> groundTaken_;
    int pushedLast_ = 0;
};

}  // namespace sinkhole::scene
