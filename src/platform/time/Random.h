// Random.h: the world's seedable random source, giving the same draws for a seed on every platform.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace sinkhole {

// xoshiro128** seeded through splitmix64, with our own mapping to ranges, so a seed gives the same
// sequence whatever the compiler or standard library. One per game world; tests fix the seed.
class Random {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextU32();
    std::uint64_t NextU64();

    // Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Whole number in [minInclusive, maxInclusive]; returns minInclusive when max < min.
    int RangeInclusive(int minInclusive, int maxInclusive);
    // Index in [0, count); 0 when count is 0.
    std::size_t Index(std::size_t count);

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform between a and b, both included (either order).
    float Range(float a, float b);

    bool Chance(float probability) { return Value() < probability; }

    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();

    // An element at a uniformly drawn index, in the collection's order; null for an empty one.
    template <typename Collection>
    auto Pick(Collection& items) -> decltype(&*std::begin(items)) {
        const std::size_t count = static_cast<std::size_t>(std::distance(std::begin(items), std::end(items)));
        if (count == 0) return nullptr;
        auto it = std::begin(items);
        std::advance(it, static_cast<std::ptrdiff_t>(Index(count)));
        return &*it;
    }

    // Saving and restoring the generator (a replay or a determinism check).
    State GetState() const { return state_; }
    void SetState(const State& state) { state_ = state; }

private:
    std::uint32_t Below(std::uint32_t bound);  // uniform in [0, bound), bound > 0
    State state_{};
};

}  // namespace sinkhole
