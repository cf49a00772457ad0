// HoleSkin.cpp: switching skins, the lid's look and the sparks trailing the rarest skins.
#include "gameplay/hole/HoleSkin.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "game/RuntimeData.h"
#include "platform/render/RenderWorld.h"
#include "platform/runtime/World.h"
#include "platform/scene/MeshRenderer.h"

namespace sinkhole {

// Shows one skin visual at a time and trails sparks behind the looks that ask for them. shown_
// ties it together: ChangeSkin sets it, and the opening's colours and the trail are looked up
// through it. OnStart subscribes ChangeSkin to the runtime data, so Init has to come first;
// otherwise no skin is shown. The emitter behind trail_ is made by the first spark, then dropped
// at each skin change and on destruction.
void HoleSkin::ChangeSkin(int skinIndex) {
    const bool inside = skinIndex >= 0 && static_cast<std::size_t>(skinIndex) < skins.size();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        if (skins[i] != nullptr) skins[i]->SetActive(inside && i == static_cast<std::size_t>(skinIndex));
    }
    shown_ = inside ? skinIndex : -1;
    // The position is tracked only while a trailing skin is worn, so an old one could make the
    // first frame look like a long move.
    hasLastPosition_ = false;
    // The sparks take the new skin's colours: the next spark makes the emitter again.
    if (auto* renderWorld = GetWorld().GetService<render::RenderWorld>(); renderWorld != nullptr && trail_)
        renderWorld->RemoveParticles(trail_);
    trail_ = {};
}

const SkinLook& HoleSkin::OpeningLook() const {
    // shown_ may be -1 or have no look; the fallback is dereferenced unchecked, so the look table
    // must keep an entry at kClassicSkin.
    const SkinLook* look = SkinLookOf(shown_);
    return look != nullptr ? *look : *SkinLookOf(kClassicSkin);
}

void HoleSkin::OnStart() {
    const bool seasonal = isSeasonalMode && isSeasonalMode();
    if (holeCoverMeshRender != nullptr) {
        const HoleLidMaterial& lid = holeCovermaterials[seasonal ? 1 : 0];
        holeCoverMeshRender->SetMaterial(lid.material);
        holeCoverMeshRender->SetColour(lid.colour);
    }
    if (runtime_ != nullptr) {
        runtime_->CurrentSkin.Subscribe(lifetime_.Watch(), [this](const int& skin) { ChangeSkin(skin); });
    } else {
        ChangeSkin(-1);
    }
}

void HoleSkin::OnFrame(double dt) {
    const SkinLook* look = SkinLookOf(shown_);
    if (look != nullptr && look->trail) EmitTrail(dt);
}

void HoleSkin::EmitTrail(double dt) {
    auto* renderWorld = GetWorld().GetService<render::RenderWorld>();
    if (renderWorld == nullptr) return;
    const glm::vec3 at = GetTransform().Position();
    // The threshold is per frame, not per second: at 60 frames a second the hole must exceed 0.6
    // units a second to count as moving.
    const bool moving = hasLastPosition_ && glm::length(at - lastPosition_) > kTrailMinStep;
    lastPosition_ = at;
    hasLastPosition_ = true;
    sinceSpark_ += dt;
    // Time also builds up while standing still, so a spark can come on the first moving frame. At
    // most one is made per frame and the excess is dropped: at 60 frames a second two frames
    // (0.033 s) are too short, so sparks come every third, 0.05 s apart.
    if (!moving || sinceSpark_ < kTrailEvery) return;
    sinceSpark_ = 0.0;
    const SkinLook& look = *SkinLookOf(shown_);
    if (!trail_) {
        render::ParticleSettings settings = render::GlintSettings(glm::vec4(LinearColour(look.accent), 1.0f));
        // Room to spare: one spark per 0.035 s living up to 0.8 s makes about 23 alive at once.
        settings.capacity = 64;
        settings.lifetime = {0.45f, 0.8f};
        settings.speed = {0.3f, 0.9f};
        settings.gravity = glm::vec3(0.0f, 0.6f, 0.0f);
        settings.palette = {glm::vec4(LinearColour(look.band), 1.0f), glm::vec4(LinearColour(look.rim), 1.0f),
                            glm::vec4(LinearColour(look.accent), 1.0f)};
        trail_ = renderWorld->AddParticles(settings, 0x5c1a + static_cast<std::uint32_t>(shown_));
    }
    render::ParticleSystem* system = renderWorld->Particles(trail_);
    if (system == nullptr) return;
    // Round the band's outer edge, a golden angle further each spark, so the sparks ring the hole evenly.
    sparkAngle_ = std::fmod(sparkAngle_ + 2.39996f, 6.2831853f);
    // The world scale makes the ring of sparks widen as the hole grows.
    const float reach = SkinBandShape::kOuter * GetTransform().LossyScale().x;
    system->Burst(at + glm::vec3(std::cos(sparkAngle_) * reach, 0.08f, std::sin(sparkAngle_) * reach), 1);
    ++sparks_;
}

void HoleSkin::OnDestroy() {
    auto* renderWorld = GetWorld().GetService<render::RenderWorld>();
    if (renderWorld != nullptr && trail_) renderWorld->RemoveParticles(trail_);
    trail_ = {};
}

}  // namespace sinkhole
