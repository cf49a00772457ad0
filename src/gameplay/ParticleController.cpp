// ParticleController.cpp: sale sparks through the render world, one reused emitter per colour.
#include "gameplay/ParticleController.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderWorld.h"
#include "platform/runtime/World.h"

namespace sinkhole {

namespace {
// Turns a sale into a burst of sparks. A burst draws an opacity, packs the tinted colour into a
// 32-bit key and looks for an emitter with that key in a fixed set of slots, recycling the least
// recently used one when none matches. The burst counter doubles as the clock for that choice, so
// it goes up before the lookup.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
// Red lands in the top byte and opacity in the lowest: opaque red gives 0xFF0000FF. The same
// colour at another opacity therefore has its own key and slot.
std::uint32_t KeyOf(glm::vec4 c) {
    return (std::uint32_t{Byte(c.r)} << 24) | (std::uint32_t{Byte(c.g)} << 16) |
           (std::uint32_t{Byte(c.b)} << 8) | Byte(c.a);
}
}  // namespace

void ParticleController::EmitByObstacle(glm::vec4 colour) {
    // The opacity is drawn past 1 on purpose: almost every burst is opaque, a few are a little see-through.
    const float alpha = std::min(1.0f, random_.Range(0.8f, 9.0f));
    glm::vec4 tinted(colour.r, colour.g, colour.b, static_cast<float>(Byte(alpha)) / 255.0f);
    lastColour_ = tinted;
    ++bursts_;
    auto* renderWorld = GetWorld().GetService<render::RenderWorld>();
    if (renderWorld == nullptr) return;
    const render::ParticleSystemId id = EmitterFor(tinted, KeyOf(tinted));
    if (render::ParticleSystem* system = renderWorld->Particles(id))
        system->Burst(GetTransform().Position(), kParticlesPerBurst);
}

render::ParticleSystemId ParticleController::EmitterFor(glm::vec4 colour, std::uint32_t key) {
    auto& renderWorld = *GetWorld().GetService<render::RenderWorld>();
    Emitter* oldest = &emitters_.front();
    for (Emitter& e : emitters_) {
        if (e.id && e.key == key) {
            e.lastUse = bursts_;
            return e.id;
        }
        // Slots fill from the front, so the first empty one is taken and ends the search.
        if (!e.id || e.lastUse < oldest->lastUse) oldest = &e;
        if (!e.id) break;
    }
    if (oldest->id) renderWorld.RemoveParticles(oldest->id);
    render::ParticleSettings settings = render::GlintSettings(colour);
    // Room for 64 particles lets eight bursts overlap in one emitter.
    settings.capacity = kParticlesPerBurst * 8;
    settings.startColour = colour;
    oldest->id = renderWorld.AddParticles(settings, key);
    oldest->key = key;
    oldest->lastUse = bursts_;
    return oldest->id;
}

void ParticleController::OnDestroy() {
    auto* renderWorld = GetWorld().GetService<render::RenderWorld>();
    if (renderWorld == nullptr) return;
    for (Emitter& e : emitters_) {
        if (e.id) renderWorld->RemoveParticles(e.id);
        e = Emitter{};
    }
}

}  // namespace sinkhole
