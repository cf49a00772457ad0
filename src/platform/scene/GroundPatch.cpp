// GroundPatch.cpp: taking, filling and giving back a ground entry of the render world.
#include "platform/scene/GroundPatch.h"

#include "platform/render/RenderWorld.h"
#include "platform/runtime/World.h"
#include "platform/scene/RenderSync.h"

namespace sinkhole::scene {

// Keeps one entry of the render world's ground list in step with an object. The first enable that
// finds a RenderSync acquires the entry and registers the patch, and Apply fills it. Disabling
// only hides the entry; Release gives it back, from OnDestroy or here, whichever runs first.
GroundPatch::~GroundPatch() {
    Release();
}

void GroundPatch::Apply() {
    if (sync_ == nullptr || index_ < 0) return;
    const Transform& t = GetTransform();
    const glm::vec3 scale = t.LossyScale();
    // The offset's second component runs along z, since the ground lies flat.
    const glm::vec3 centre = t.TransformPoint(glm::vec3(offset.x, 0.0f, offset.y));
    render::Ground& ground = sync_->Target().grounds[static_cast<std::size_t>(index_)];
    ground.visible = IsActiveAndEnabled();
    ground.centre = {centre.x, centre.z};
    // A halfSize of 12 by 40 under a scale of 2 in x and 0.5 in z gives 24 by 20.
    ground.halfSize = halfSize * glm::vec2(scale.x, scale.z);
    ground.colourA = colourA;
    ground.colourB = colourB;
    ground.tileSize = tileSize * scale.x;
    pushedVersion_ = t.ChainVersion();
}

void GroundPatch::OnEnable() {
    // Enabling again reuses the entry already held; if no service was found, the next enable tries
    // again.
    if (sync_ == nullptr) {
        sync_ = GetWorld().GetService<RenderSync>();
        if (sync_ == nullptr) return;
        index_ = sync_->AcquireGround();
        sync_->Add(*this);
    }
    Apply();
}

void GroundPatch::OnDisable() {
    if (sync_ != nullptr && index_ >= 0)
        sync_->Target().grounds[static_cast<std::size_t>(index_)].visible = false;
}

void GroundPatch::OnDestroy() {
    Release();
}

// Clearing sync_ makes a second call do nothing, so the entry is not given back twice.
void GroundPatch::Release() {
    if (sync_ == nullptr) return;
    sync_->ReleaseGround(index_);
    sync_->Remove(*this);
    sync_ = nullptr;
    index_ = -1;
}

}  // namespace sinkhole::scene
