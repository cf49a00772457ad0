// RandomTest.cpp: the random source's fixed sequences, range bounds and spreads.
#include "platform/time/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace sinkhole {
namespace {

// Checks the random source in two ways: against exact values recorded for a seed, and against
// bounds and rough spreads over many draws. The generators here are built from constant seeds, so
// the spread checks give the same outcome on each run of the same code. Results also depend on how
// many draws came before, so adding or reordering calls on a shared generator changes what
// follows.
TEST(Random, ASeedGivesTheSameSequenceOnEveryBuild) {
    // Recorded once; a change here means saved replays and seeded runs play differently.
    Random random(42);
    std::array<std::uint32_t, 4> first{};
    for (auto& value : first) value = random.NextU32();
    Random again(42);
    for (auto value : first) EXPECT_EQ(again.NextU32(), value);
    EXPECT_EQ(first, (std::array<std::uint32_t, 4>{1776835114u, 4165204688u, 17111135u, 2317295270u}));

    // The float range draws from the same generator after the integer range, so its recorded value
    // also fixes how much of the sequence the first call uses up.
    Random ranges(7);
    EXPECT_EQ(ranges.Range(0, 100), 41);
    EXPECT_EQ(ranges.Range(0.1f, 0.5f), 0.244757891f);
    Random points(9);
    const glm::vec2 p = points.InsideUnitCircle();
    EXPECT_EQ(p.x, -0.181294858f);
    EXPECT_EQ(p.y, -0.163518846f);
}

TEST(Random, DifferentSeedsGiveDifferentSequencesAndStateRoundTrips) {
    Random a(1);
    Random b(2);
    EXPECT_NE(a.NextU64(), b.NextU64());
    // Saved after one draw, so the restore must return to the middle of the sequence and not to
    // its start.
    const Random::State saved = a.GetState();
    const std::uint32_t next = a.NextU32();
    a.SetState(saved);
    EXPECT_EQ(a.NextU32(), next);
    // Reseeding drops the earlier draws: the generator then matches one freshly built with seed 2.
    a.Seed(2);
    Random c(2);
    EXPECT_EQ(a.NextU64(), c.NextU64());
}

TEST(Random, WholeNumbersStayInTheirRangeAndReachBothEnds) {
    struct Case {
        int min;
        int max;
        bool inclusive;
    };
    for (const Case& c : {Case{0, 4, false}, Case{-3, 3, false}, Case{5, 5, true}, Case{-2, 2, true}}) {
        Random random(99);
        // Range leaves its upper bound out and RangeInclusive keeps it, so 0 to 4 has the four
        // values 0..3 while -2 to 2 inclusive has five.
        const int hi = c.inclusive ? c.max : c.max - 1;
        std::vector<int> seen(static_cast<std::size_t>(hi - c.min + 1), 0);
        for (int i = 0; i < 2000; ++i) {
            const int v = c.inclusive ? random.RangeInclusive(c.min, c.max) : random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, hi);
            ++seen[static_cast<std::size_t>(v - c.min)];
        }
        // Each value must come up more than half as often as an even share: with four values that
        // is 2000 / 4 / 2 = 250 times.
        for (int count : seen)
            EXPECT_GT(count, 2000 / static_cast<int>(seen.size()) / 2) << c.min << ".." << c.max;
    }
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);  // an empty range gives its start
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Index(0), 0u);
    // This span holds 2^32 values, one more than a 32-bit unsigned count can express. The call
    // only has to return, since any int is in range.
    const int full = random.RangeInclusive(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    (void)full;
}

TEST(Random, FloatsAndPointsStayInsideTheirShapes) {
    Random random(5);
    double sum = 0;
    for (int i = 0; i < 4000; ++i) {
        const float v = random.Range(0.1f, 0.5f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.5f);
        sum += v;
        const glm::vec2 c = random.InsideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        const glm::vec3 s = random.InsideUnitSphere();
        ASSERT_LE(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f);
        const glm::vec3 o = random.OnUnitSphere();
        ASSERT_NEAR(std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z), 1.0, 1e-5);
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // The middle of 0.1..0.5 is 0.3. The mean of 4000 even draws has a standard error of about
    // 0.002, so 0.01 leaves ample room.
    EXPECT_NEAR(sum / 4000, 0.3, 0.01);
    EXPECT_FLOAT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, PickDrawsEveryElementAndNothingFromAnEmptyCollection) {
    Random random(11);
    std::vector<int> items{10, 20, 30};
    std::array<int, 3> seen{};
    for (int i = 0; i < 300; ++i) {
        int* picked = random.Pick(items);
        ASSERT_NE(picked, nullptr);
        // Maps 10, 20 and 30 to the slots 0, 1 and 2.
        ++seen[static_cast<std::size_t>((*picked - 10) / 10)];
    }
    // An even share is 100 picks each, so half of that is demanded.
    for (int count : seen) EXPECT_GT(count, 50);
    std::vector<int> none;
    EXPECT_EQ(random.Pick(none), nullptr);
}

}  // namespace
}  // namespace sinkhole
