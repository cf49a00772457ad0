// ParticlesTest.cpp: bursts respect capacity, fall with gravity, fade over life, retire and repeat by seed.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/Particles.h"

namespace sinkhole::render {
namespace {

// Drives a ParticleSystem through bursts and small time steps and checks the live particles it
// exposes. Simple() gives each range equal ends and no spread, so speed, colour and size have one
// predictable value at any age. The last test takes ConfettiSettings() instead, where the seed
// decides the result.
ParticleSettings Simple() {
    ParticleSettings s;
    s.capacity = 10;
    s.lifetime = {1.0f, 1.0f};
    s.speed = {2.0f, 2.0f};
    s.spread = 0.0f;
    s.gravity = {0, -10, 0};
    s.startColour = {1, 0, 0, 1};
    s.endColour = {0, 0, 1, 0};
    s.size = {0.2f, 0.2f};
    s.endSize = 2.0f;
    return s;
}

TEST(Particles, BurstsStopAtCapacity) {
    ParticleSystem system(Simple(), 1);
    system.Burst({0, 0, 0}, 7);
    // Only three of these seven still fit: 7 + 3 = 10, the capacity.
    system.Burst({0, 0, 0}, 7);
    EXPECT_EQ(system.Count(), 10);
    system.Clear();
    EXPECT_EQ(system.Count(), 0);
}

TEST(Particles, MoveUnderGravityAndChangeOverLifeThenRetire) {
    ParticleSystem system(Simple(), 1);
    system.Burst({0, 1, 0}, 3);
    for (int i = 0; i < 25; ++i) system.Update(0.02f);  // half a life
    ASSERT_EQ(system.Count(), 3);
    for (const Particle& p : system.Live()) {
        EXPECT_NEAR(p.velocity.y, 2.0f - 10.0f * 0.5f, 1e-3f);  // straight up at 2, slowed by gravity
        // The exact height is 1 + 1 - 1.25 = 0.75; stepping by 0.02 s instead of integrating
        // exactly shifts it by about 0.05, hence the wide tolerance.
        EXPECT_NEAR(p.position.y, 1.0f + 2.0f * 0.5f - 0.5f * 10.0f * 0.25f, 0.06f);
        const glm::vec4 c = system.ColourOf(p);
        EXPECT_NEAR(c.r, 0.5f, 0.02f);
        EXPECT_NEAR(c.b, 0.5f, 0.02f);
        EXPECT_NEAR(c.a, 0.5f, 0.02f);
        EXPECT_NEAR(system.SizeOf(p), 0.2f * 1.5f, 0.01f);
    }
    // 51 steps make 1.02 s, just past the lifetime of 1 s, so rounding in the summed age cannot
    // keep a particle alive.
    for (int i = 0; i < 26; ++i) system.Update(0.02f);
    EXPECT_EQ(system.Count(), 0);
}

TEST(Particles, SameSeedSameBurstAndConeRespected) {
    ParticleSettings s = ConfettiSettings();
    ParticleSystem a(s, 42), b(s, 42), c(s, 43);
    a.Burst({0, 0, 0}, 50);
    b.Burst({0, 0, 0}, 50);
    c.Burst({0, 0, 0}, 50);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.Live()[i].velocity, b.Live()[i].velocity);
        differs |= a.Live()[i].velocity != c.Live()[i].velocity;
        const glm::vec3 v = glm::normalize(a.Live()[i].velocity);
        EXPECT_GE(v.y, std::cos(s.spread) - 1e-4f);  // inside the cone around +y
        bool inPalette = false;
        for (const glm::vec4& colour : s.palette) inPalette |= a.Live()[i].tint == colour;
        EXPECT_TRUE(inPalette);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace sinkhole::render
