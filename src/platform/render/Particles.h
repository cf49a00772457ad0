// Particles.h: bursts of billboard particles (puffs, glints, confetti) with gravity and colour over life.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

namespace sinkhole::render {

enum class ParticleShape : std::uint8_t { Round, Square };

struct ParticleSettings {
    int capacity = 256;  // particles beyond this are not emitted
    glm::vec2 lifetime{0.6f, 1.0f};  // seconds, chosen uniformly in [x, y]
    glm::vec2 speed{2.0f, 4.0f};  // start speed in [x, y]
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // centre of the cone particles leave along
    float spread = 0.6f;  // half angle of that cone, radians
    glm::vec3 gravity{0.0f, -9.8f, 0.0f};
    float drag = 0.0f;  // share of the velocity lost per second
    glm::vec2 size{0.15f, 0.25f};  // start size in [x, y], world units
    float endSize = 1.0f;  // size at the end of life as a multiple of the start size
    glm::vec4 startColour{1.0f};
    glm::vec4 endColour{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<glm::vec4> palette;  // each particle picks one, multiplied into colour over life
    float spin = 0.0f;  // largest spin in radians per second (confetti flutter)
    ParticleShape shape = ParticleShape::Round;
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    float angle = 0.0f;
    float spin = 0.0f;
    glm::vec4 tint{1.0f};

    float Life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

class ParticleSystem {
public:
    ParticleSystem(ParticleSettings settings, std::uint32_t seed);

    // Emits `count` particles at `origin` (fewer when the system is full).
    void Burst(glm::vec3 origin, int count);
    // Ages, moves and retires particles.
    void Update(float dt);
    void Clear() { particles_.clear(); }

    std::span<const Particle> Live() const { return particles_; }
    int Count() const { return static_cast<int>(particles_.size()); }
    const ParticleSettings& Settings() const { return settings_; }

    // Colour and size of a particle now.
    glm::vec4 ColourOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

private:
    float Random01();
    float Range(glm::vec2 range) { return range.x + (range.y - range.x) * Random01(); }

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::uint64_t state_;
};

// Ready-made settings for the game's effects.
ParticleSettings ConfettiSettings();
ParticleSettings PuffSettings(glm::vec4 colour);
ParticleSettings GlintSettings(glm::vec4 colour);

}  // namespace sinkhole::render
