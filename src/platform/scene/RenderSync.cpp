// RenderSync.cpp: pushes changed world matrices and ground places into the render world once per frame.
#include "platform/scene/RenderSync.h"

#include "platform/render/RenderWorld.h"
#include "platform/runtime/World.h"
#include "platform/scene/GroundPatch.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole::scene {

// Keeps a render world in step with a world's drawing components, which find it through the
// services set here. A renderer whose transform chain changes is listed in `changes_`; Sync takes
// that list, pushes the matrices that are due and then checks the ground patches, after which
// OnFrame moves the particles on. Renderers and patches are held as plain pointers, so each must
// be removed before it dies, and the destructor detaches those still registered. Ground slots are
// handed out as indices into the render world's list.
RenderSync::RenderSync(World& world, render::RenderWorld& target)
    : world_(world), target_(target), meshes_(target) {
    target_.grounds.clear();
    world_.AddSystem(*this, kPriority);
    world_.SetService<RenderSync>(this);
    world_.SetService<render::RenderWorld>(&target_);
    world_.SetService<MeshLibrary>(&meshes_);
}

RenderSync::~RenderSync() {
    // Components outliving the system keep their settings and forget their instances.
    for (MeshRenderer* renderer : renderers_) {
        target_.RemoveInstance(renderer->instance_);
        renderer->instance_ = {};
        // The watch was started on `changes_`, which goes with this object.
        renderer->watch_.Stop();
        renderer->sync_ = nullptr;
    }
    for (GroundPatch* patch : patches_) {
        patch->sync_ = nullptr;
        // An index ReleaseGround ignores.
        patch->index_ = -1;
    }
    world_.RemoveSystem(*this);
    // Another RenderSync may have taken over the services since; its entries must stay.
    if (world_.GetService<RenderSync>() == this) {
        world_.SetService<RenderSync>(nullptr);
        world_.SetService<render::RenderWorld>(nullptr);
        world_.SetService<MeshLibrary>(nullptr);
    }
}

void RenderSync::OnFrame(double dt, double /*unscaledDt*/) {
    Sync();
    target_.UpdateParticles(static_cast<float>(dt));
}

void RenderSync::Sync() {
    int pushed = 0;
    changes_.Take(pushing_);
    for (MeshRenderer* renderer : pushing_) {
        // A hidden renderer is pushed when shown again (OnEnable, SetVisible).
        if (!renderer->visible_ || !renderer->IsActiveAndEnabled()) continue;
        // A listed renderer may have been pushed since it moved, for instance by OnEnable; equal
        // versions mean the render world has this matrix already.
        if (renderer->GetTransform().ChainVersion() == renderer->pushedVersion_) continue;
        renderer->Push();
        ++pushed;
    }
    pushing_.clear();
    for (GroundPatch* patch : patches_) {
        // Patches aren't listed by change, so each one's version is compared every time. They
        // don't count towards `pushedLast_`.
        if (patch->GetTransform().ChainVersion() != patch->pushedVersion_) patch->Apply();
    }
    pushedLast_ = pushed;
}

void RenderSync::Add(MeshRenderer& renderer) {
    renderer.syncIndex_ = renderers_.size();
    renderers_.push_back(&renderer);
}

// Fills the gap with the last renderer instead of shifting the rest: removing A from A, B, C
// leaves C, B, and C's index becomes 0. The order isn't kept. The check turns away a renderer that
// isn't listed, whose index may belong to another.
void RenderSync::Remove(MeshRenderer& renderer) {
    const std::size_t index = renderer.syncIndex_;
    if (index >= renderers_.size() || renderers_[index] != &renderer) return;
    renderers_[index] = renderers_.back();
    renderers_[index]->syncIndex_ = index;
    renderers_.pop_back();
}

// Gives out the lowest free slot and grows the list only when none is free. With slots 0 and 2
// taken, the next caller gets 1.
int RenderSync::AcquireGround() {
    for (std::size_t i = 0; i < groundTaken_.size(); ++i) {
        if (!groundTaken_[i]) {
            groundTaken_[i] = true;
            return static_cast<int>(i);
        }
    }
    groundTaken_.push_back(true);
    // Keeps both lists the same length. Growing may move the entries, so callers hold an index,
    // not a pointer.
    target_.grounds.resize(groundTaken_.size());
    return static_cast<int>(groundTaken_.size() - 1);
}

void RenderSync::ReleaseGround(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= groundTaken_.size()) return;
    // The slot is freed and hidden but not erased, so the indices other patches hold stay right.
    groundTaken_[static_cast<std::size_t>(index)] = false;
    if (static_cast<std::size_t>(index) < target_.grounds.size())
        target_.grounds[static_cast<std::size_t>(index)].visible = false;
}

void RenderSync::Add(GroundPatch& patch) {
    patches_.push_back(&patch);
}

// Patches store no place in this list, so it is searched; a patch that isn't in it changes
// nothing.
void RenderSync::Remove(GroundPatch& patch) {
    for (std::size_t i = 0; i < patches_.size(); ++i) {
        if (patches_[i] == &patch) {
            patches_[i] = patches_.back();
            patches_.pop_back();
            return;
        }
    }
}

}  // namespace sinkhole::scene
