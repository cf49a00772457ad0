// Random.cpp: xoshiro128** with splitmix64 seeding and exact, portable range mappings.
#include "platform/time/Random.h"

#include <cmath>
#include <limits>

// Keep a + (b - a) * t as two roundings on every compiler and target, or draws differ between builds.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace sinkhole {

namespace {

// Expands a 64-bit seed into four 32-bit words of state and maps the generator's output to ranges,
// floats and points. Every draw comes from NextU32 and moves that one state, so the order of calls
// decides what later callers get. Integer ranges mostly go through Below and float ranges through
// Value. The points are drawn by rejection, so they use a varying number of draws.
std::uint32_t Rotl(std::uint32_t x, int k) {
    // k must stay within 1 to 31, since a shift by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}

// Advances x in place, so the two calls in Seed give different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;  // the one state it cannot leave
}

std::uint32_t Random::NextU32() {
    const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    // Taken before state_[1] is mixed below; a later read would change the sequence.
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

std::uint64_t Random::NextU64() {
    // Drawn in its own statement because C++ leaves the operand order of | open, and the halves
    // could swap between compilers.
    const std::uint64_t high = NextU32();
    return (high << 32) | NextU32();
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Multiply-and-shift with rejection of the few values that would favour the low results.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound. For a bound of 6 it is 4, so products whose low half is 0 to 3
        // are drawn again. It is less than bound, so the division is needed only when low < bound.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the difference can exceed int: from the lowest int to the highest it is
    // 4294967295, which still fits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) return minInclusive;
    const std::int64_t span = static_cast<std::int64_t>(maxInclusive) - minInclusive + 1;
    // Only the full int range gets here, with a span of 2^32 that would narrow to 0 for Below. One
    // raw draw then maps to one result.
    if (span > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) {
        return static_cast<int>(static_cast<std::int64_t>(NextU32()) + std::numeric_limits<int>::min());
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            Below(static_cast<std::uint32_t>(span)));
}

std::size_t Random::Index(std::size_t count) {
    if (count == 0) return 0;
    if (count <= std::numeric_limits<std::uint32_t>::max()) return Below(static_cast<std::uint32_t>(count));
    return static_cast<std::size_t>(NextU64() % count);
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable, every float step is equally likely.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

double Random::NextDouble() {
    // Keeps the top 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(NextU64() >> 11) * 0x1.0p-53;
}

float Random::Range(float a, float b) {
    const float t = Value();
    const float span = b - a;
    const float offset = span * t;
    return a + offset;
}

glm::vec2 Random::InsideUnitCircle() {
    // Draws from the enclosing square until a point falls in the circle, about 79% of tries, which
    // keeps the density even.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float xx = x * x;
        const float yy = y * y;
        if (xx + yy <= 1.0f) return {x, y};
    }
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const float xx = x * x;
        const float yy = y * y;
        const float zz = z * z;
        if (xx + yy + zz <= 1.0f) return {x, y, z};
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float xx = p.x * p.x;
        const float yy = p.y * p.y;
        const float zz = p.z * p.z;
        const float lengthSquared = xx + yy + zz;
        // Close to the centre the division would magnify rounding, and at zero it would give NaN.
        if (lengthSquared < 1e-6f) continue;
        const float length = std::sqrt(lengthSquared);
        return {p.x / length, p.y / length, p.z / length};
    }
}

}  // namespace sinkhole
