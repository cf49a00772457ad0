// Particles.cpp: particle emission in a cone, simple integration with drag and gravity, and presets.
#include "platform/render/Particles.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace sinkhole::render {

// Simulates short-lived particles on the CPU. Burst adds them at a point with random directions
// inside a cone, Update ages, moves and removes them, and ColourOf and SizeOf derive the look from
// the age. All randomness comes from state_, so the same seed and the same calls repeat an effect.
// The functions at the end return ready-made settings.
ParticleSystem::ParticleSystem(ParticleSettings settings, std::uint32_t seed)
    : settings_(std::move(settings)), state_(seed * 2654435761ull + 0x9E3779B97F4A7C15ull) {
    // A negative capacity would turn into a huge size_t in the reserve below.
    settings_.capacity = std::max(settings_.capacity, 0);
    particles_.reserve(static_cast<size_t>(settings_.capacity));
}

float ParticleSystem::Random01() {
    // xorshift64*: small, fast and the same on every platform.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 2685821657736338717ull;
    // The top 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Burst(glm::vec3 origin, int count) {
    const glm::vec3 axis =
        glm::length(settings_.direction) > 0.0f ? glm::normalize(settings_.direction) : glm::vec3(0, 1, 0);
    // The helper must not be parallel to the axis: for an upward axis, crossing with up gives a
    // zero vector that cannot be normalised.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 side2 = glm::cross(axis, side);
    // Stops at the reserved capacity, so push_back does not reallocate; the rest of the burst is
    // dropped.
    for (int i = 0; i < count && particles_.size() < particles_.capacity(); ++i) {
        Particle p;
        p.position = origin;
        // Uniform over the cone's cap: cos of the angle uniform between cos(spread) and 1.
        const float cosA = 1.0f - Random01() * (1.0f - std::cos(settings_.spread));
        // Rounding can push the difference just below zero, where the square root would be NaN.
        const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
        const float turn = glm::two_pi<float>() * Random01();
        const glm::vec3 dir = axis * cosA + (side * std::cos(turn) + side2 * std::sin(turn)) * sinA;
        p.velocity = dir * Range(settings_.speed);
        p.lifetime = std::max(Range(settings_.lifetime), 1e-3f);
        p.size = Range(settings_.size);
        p.angle = glm::two_pi<float>() * Random01();
        // Maps 0..1 to -1..1, so particles turn either way.
        p.spin = settings_.spin * (Random01() * 2.0f - 1.0f);
        if (!settings_.palette.empty()) {
            const auto pick = static_cast<size_t>(Random01() * static_cast<float>(settings_.palette.size()));
            // Caps the index in case the float product rounds up to the palette size.
            p.tint = settings_.palette[std::min(pick, settings_.palette.size() - 1)];
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::Update(float dt) {
    // Drag 1.4 with a step of 0.1 keeps 0.86 of the velocity; a very long step stops it instead of
    // reversing it.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so it is updated too; the order of
            // particles is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = p.velocity * keep + settings_.gravity * dt;
        // Uses the velocity just updated, which makes this semi-implicit Euler.
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
        ++i;
    }
}

glm::vec4 ParticleSystem::ColourOf(const Particle& p) const {
    return glm::mix(settings_.startColour, settings_.endColour, std::clamp(p.Life(), 0.0f, 1.0f)) * p.tint;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // With endSize 1.8, a particle halfway through its life is drawn at 1.4 times its size.
    return p.size * glm::mix(1.0f, settings_.endSize, std::clamp(p.Life(), 0.0f, 1.0f));
}

// Drag against gravity settles the fall at about 6 / 1.4 = 4.3 units per second. The white start
// colour lets the palette tint show unchanged.
ParticleSettings ConfettiSettings() {
    ParticleSettings s;
    s.capacity = 600;
    s.lifetime = {2.0f, 3.2f};
    s.speed = {6.0f, 11.0f};
    s.spread = 0.55f;
    s.gravity = {0.0f, -6.0f, 0.0f};
    s.drag = 1.4f;
    s.size = {0.16f, 0.26f};
    s.startColour = glm::vec4(1.0f);
    s.endColour = {1.0f, 1.0f, 1.0f, 0.0f};
    s.palette = {{1.0f, 0.04f, 0.1f, 1.0f},  {1.0f, 0.7f, 0.0f, 1.0f},  {0.0f, 0.45f, 1.0f, 1.0f},
                 {0.1f, 0.85f, 0.05f, 1.0f}, {0.5f, 0.05f, 1.0f, 1.0f}, {1.0f, 0.25f, 0.0f, 1.0f}};
    s.spin = 12.0f;
    s.shape = ParticleShape::Square;
    return s;
}

// Upward gravity makes the puff rise as it grows; only alpha changes, from the given colour's to
// 0.
ParticleSettings PuffSettings(glm::vec4 colour) {
    ParticleSettings s;
    s.capacity = 128;
    s.lifetime = {0.35f, 0.6f};
    s.speed = {1.5f, 3.0f};
    s.spread = 1.4f;
    s.gravity = {0.0f, 1.0f, 0.0f};
    s.drag = 3.0f;
    s.size = {0.3f, 0.5f};
    s.endSize = 1.8f;
    s.startColour = colour;
    s.endColour = {colour.r, colour.g, colour.b, 0.0f};
    return s;
}

// Shrinks to a fifth of its size while fading towards transparent white.
ParticleSettings GlintSettings(glm::vec4 colour) {
    ParticleSettings s;
    s.capacity = 64;
    s.lifetime = {0.25f, 0.45f};
    s.speed = {2.0f, 4.0f};
    s.spread = 0.9f;
    s.gravity = {0.0f, -4.0f, 0.0f};
    s.size = {0.12f, 0.2f};
    s.endSize = 0.2f;
    s.startColour = colour;
    s.endColour = {1.0f, 1.0f, 1.0f, 0.0f};
    return s;
}

}  // namespace sinkhole::render
