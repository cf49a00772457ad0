// ParticleBurst.cpp: the burst presets and their life in the render world.
#include "platform/scene/ParticleBurst.h"

#include "platform/render/Particles.h"
#include "platform/render/RenderWorld.h"
#include "platform/runtime/World.h"

namespace sinkhole::scene {

namespace {

// The hole's buff bursts: a ring of glowing motes rising out of the opening, one colour per buff.
render::ParticleSettings BuffPreset(const std::string& name, float scale) {
    render::ParticleSettings s;
    s.capacity = 96;
    s.lifetime = {0.6f, 1.1f};
    // Speed, gravity and size take the scale while times don't, so a larger burst keeps its
    // rhythm: at scale 2 the speed runs from 5 to 9 and the lifetime stays 0.6 to 1.1.
    s.speed = glm::vec2(2.5f, 4.5f) * scale;
    s.spread = 0.9f;
    s.gravity = glm::vec3(0.0f, -2.0f, 0.0f) * scale;
    s.drag = 0.6f;
    s.size = glm::vec2(0.1f, 0.18f) * scale;
    s.endSize = 0.2f;
    // Also the colour of a "buff_" name that none of the lines below match.
    glm::vec4 colour{1.0f, 0.85f, 0.2f, 1.0f};  // money: gold
    if (name == "buff_speed") colour = {1.0f, 0.55f, 0.15f, 1.0f};
    if (name == "buff_scale") colour = {0.25f, 0.65f, 1.0f, 1.0f};
    if (name == "buff_capacity") colour = {0.35f, 0.9f, 0.4f, 1.0f};
    s.startColour = colour;
    // Fades out while paling a fifth of the way to white: gold (1, 0.85, 0.2) ends at (1, 0.88,
    // 0.36) with alpha 0.
    s.endColour = glm::vec4(glm::vec3(colour) * 0.8f + glm::vec3(0.2f), 0.0f);
    if (name == "buff_money") s.shape = render::ParticleShape::Square;
    return s;
}

}  // namespace

// Sparks and buffs return early, and whatever is left falls through to the confetti. Fields a
// preset doesn't set keep the defaults of ParticleSettings.
render::ParticleSettings ParticleBurst::Preset(const std::string& name, float scale) {
    render::ParticleSettings s;
    if (name == "sparks") {
        s.capacity = 128;
        s.lifetime = {0.4f, 0.8f};
        s.speed = glm::vec2(2.0f, 5.0f) * scale;
        s.spread = 1.2f;
        s.gravity = glm::vec3(0.0f, -6.0f, 0.0f) * scale;
        s.size = glm::vec2(0.06f, 0.12f) * scale;
        s.endSize = 0.3f;
        s.startColour = {1.0f, 0.9f, 0.4f, 1.0f};
        s.endColour = {1.0f, 0.5f, 0.1f, 0.0f};
        return s;
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (name.rfind("buff_", 0) == 0) return BuffPreset(name, scale);
    s.capacity = 256;
    s.lifetime = {1.4f, 2.4f};
    s.speed = glm::vec2(3.0f, 6.5f) * scale;
    s.spread = 0.8f;
    s.gravity = glm::vec3(0.0f, -3.5f, 0.0f) * scale;
    s.drag = 0.9f;
    s.size = glm::vec2(0.06f, 0.11f) * scale;  // paper bits, small beside the hole they cheer
    s.endSize = 0.8f;
    s.endColour = {1.0f, 1.0f, 1.0f, 0.0f};
    s.palette = {{1.0f, 0.25f, 0.3f, 1.0f},
                 {1.0f, 0.8f, 0.1f, 1.0f},
                 {0.2f, 0.75f, 1.0f, 1.0f},
                 {0.4f, 0.9f, 0.3f, 1.0f},
                 {0.85f, 0.4f, 1.0f, 1.0f}};
    s.spin = 9.0f;
    s.shape = render::ParticleShape::Square;
    return s;
}

void ParticleBurst::OnStart() {
    auto* target = GetWorld().GetService<render::RenderWorld>();
    if (target == nullptr) return;  // nothing is drawn (headless)
    // Only x is read, so an unevenly scaled object bursts by its x scale. Scale and position are
    // taken once, here.
    const float scale = GetTransform().LossyScale().x;
    // A scale of zero or below would give particles no size or a negative one, so it counts as 1.
    id_ = target->AddParticles(Preset(preset, scale > 0.0f ? scale : 1.0f), seed);
    if (render::ParticleSystem* system = target->Particles(id_))
        system->Burst(GetTransform().Position(), count);
}

void ParticleBurst::OnDestroy() {
    // Empty when OnStart found no render world, or when the particles have been removed already.
    if (!id_) return;
    // Looked up again rather than kept from OnStart: RenderSync clears this service when it goes,
    // and a burst that outlives it then has nothing to call.
    if (auto* target = GetWorld().GetService<render::RenderWorld>()) target->RemoveParticles(id_);
    id_ = {};
}

}  // namespace sinkhole::scene
