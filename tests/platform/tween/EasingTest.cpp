// EasingTest.cpp: the easing table against independently computed values, the Flash formula and names.
#include <gtest/gtest.h>

#include <memory>

#include "platform/tween/EaseSetting.h"
#include "platform/tween/Easing.h"

namespace sinkhole::tween {
namespace {

// Compares the easing functions with a table of precomputed outputs, then checks clamping,
// parameters, names and the choice between a formula and a curve. A row ties a type to five
// outputs, and their positions match the list of times in the first test, so the two must be
// changed together. EaseSetting sits on top: it picks either a named easing or a supplied curve
// and evaluates it.
struct EasingRow {
    EasingType type;
    float values[5];  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Output of easing_table.py (next to this file), which evaluates the textbook formulas in double
// precision on its own; the Flash rows use the default of 3 flashes.
const EasingRow kTable[] = {
    {EasingType::Linear, {0.0000000, 0.2500000, 0.5000000, 0.7500000, 1.0000000}},
    {EasingType::InSine, {0.0000000, 0.0761205, 0.2928932, 0.6173166, 1.0000000}},
    {EasingType::OutSine, {0.0000000, 0.3826834, 0.7071068, 0.9238795, 1.0000000}},
    {EasingType::InOutSine, {0.0000000, 0.1464466, 0.5000000, 0.8535534, 1.0000000}},
    {EasingType::InQuad, {0.0000000, 0.0625000, 0.2500000, 0.5625000, 1.0000000}},
    {EasingType::OutQuad, {0.0000000, 0.4375000, 0.7500000, 0.9375000, 1.0000000}},
    {EasingType::InOutQuad, {0.0000000, 0.1250000, 0.5000000, 0.8750000, 1.0000000}},
    {EasingType::InCubic, {0.0000000, 0.0156250, 0.1250000, 0.4218750, 1.0000000}},
    {EasingType::OutCubic, {0.0000000, 0.5781250, 0.8750000, 0.9843750, 1.0000000}},
    {EasingType::InOutCubic, {0.0000000, 0.0625000, 0.5000000, 0.9375000, 1.0000000}},
    {EasingType::InQuart, {0.0000000, 0.0039062, 0.0625000, 0.3164062, 1.0000000}},
    {EasingType::OutQuart, {0.0000000, 0.6835938, 0.9375000, 0.9960938, 1.0000000}},
    {EasingType::InOutQuart, {0.0000000, 0.0312500, 0.5000000, 0.9687500, 1.0000000}},
    {EasingType::InQuint, {0.0000000, 0.0009766, 0.0312500, 0.2373047, 1.0000000}},
    {EasingType::OutQuint, {0.0000000, 0.7626953, 0.9687500, 0.9990234, 1.0000000}},
    {EasingType::InOutQuint, {0.0000000, 0.0156250, 0.5000000, 0.9843750, 1.0000000}},
    {EasingType::InExpo, {0.0000000, 0.0055243, 0.0312500, 0.1767767, 1.0000000}},
    {EasingType::OutExpo, {0.0000000, 0.8232233, 0.9687500, 0.9944757, 1.0000000}},
    {EasingType::InOutExpo, {0.0000000, 0.0156250, 0.5000000, 0.9843750, 1.0000000}},
    {EasingType::InCirc, {0.0000000, 0.0317542, 0.1339746, 0.3385622, 1.0000000}},
    {EasingType::OutCirc, {0.0000000, 0.6614378, 0.8660254, 0.9682458, 1.0000000}},
    {EasingType::InOutCirc, {0.0000000, 0.0669873, 0.5000000, 0.9330127, 1.0000000}},
    {EasingType::InElastic, {0.0000000, -0.0055243, -0.0156250, 0.0883883, 1.0000000}},
    {EasingType::OutElastic, {0.0000000, 0.9116117, 1.0156250, 1.0055243, 1.0000000}},
    {EasingType::InOutElastic, {0.0000000, 0.0119694, 0.5000000, 0.9880306, 1.0000000}},
    {EasingType::InBack, {0.0000000, -0.0641366, -0.0876975, 0.1825903, 1.0000000}},
    {EasingType::OutBack, {0.0000000, 0.8174097, 1.0876975, 1.0641366, 1.0000000}},
    {EasingType::InOutBack, {0.0000000, -0.0996818, 0.5000000, 1.0996818, 1.0000000}},
    {EasingType::InBounce, {0.0000000, 0.0273438, 0.2343750, 0.5273438, 1.0000000}},
    {EasingType::OutBounce, {0.0000000, 0.4726562, 0.7656250, 0.9726562, 1.0000000}},
    {EasingType::InOutBounce, {0.0000000, 0.1171875, 0.5000000, 0.8828125, 1.0000000}},
    {EasingType::Flash, {0.0000000, 0.7500000, 0.5000000, 0.2500000, 1.0000000}},
    {EasingType::InFlash, {0.0000000, 0.3125000, 0.7500000, 0.8125000, 1.0000000}},
    {EasingType::OutFlash, {0.0000000, 0.1875000, 0.2500000, 0.6875000, 1.0000000}},
    {EasingType::InOutFlash, {0.0000000, 0.6250000, 0.5000000, 0.3750000, 1.0000000}},
};

TEST(Easing, EveryNamedTypeMatchesTheReferenceTable) {
    const float times[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EasingRow& row : kTable) {
        for (int i = 0; i < 5; ++i) {
            // The table is rounded to seven decimals, an error of at most 5e-8, so nearly all of
            // the 2e-6 is left for float arithmetic.
            EXPECT_NEAR(Ease(row.type, times[i]), row.values[i], 2e-6f)
                << EasingName(row.type) << " at t = " << times[i];
        }
    }
    // Guards against a row being added or dropped unnoticed. Custom has no row because its output
    // depends on the curve it is given.
    EXPECT_EQ(std::size(kTable), 35u);  // every value from 1 to 35; 36 is Custom
}

// It is the progress that is clamped, not the result: OutBack still reaches about 1.088 at t =
// 0.5. Without the clamp InQuad at 1.5 would give 2.25.
TEST(Easing, ProgressOutsideZeroToOneIsClamped) {
    EXPECT_FLOAT_EQ(Ease(EasingType::OutBack, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Ease(EasingType::InQuad, 1.5f), 1.0f);
}

TEST(Easing, BackAndFlashFollowTheirParameters) {
    EaseParams gentle;
    // Leaves t^3, so 0.5 gives 0.125, where the default overshoot dips to about -0.088.
    gentle.overshoot = 0.0f;  // Back without overshoot is a plain cubic
    EXPECT_FLOAT_EQ(Ease(EasingType::InBack, 0.5f, gentle), 0.125f);

    // One flash is a straight run to the end; two flashes go 0 -> 1 -> 0 -> 1 in thirds.
    EaseParams one;
    // With a single leg there is no turning back, so the output equals the progress.
    one.flashes = 1;
    EXPECT_FLOAT_EQ(Ease(EasingType::Flash, 0.3f, one), 0.3f);
    EaseParams two;
    two.flashes = 2;
    // The run has to finish on 1, which takes an odd number of legs, so two flashes use three. At
    // t = 0.5 the middle leg is halfway down from 1 to 0, giving 0.5.
    const float thirds[][2] = {{1.0f / 3.0f, 1.0f}, {0.5f, 0.5f}, {2.0f / 3.0f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& [t, expected] : thirds)
        EXPECT_NEAR(Ease(EasingType::Flash, t, two), expected, 1e-6f) << t;
}

TEST(Easing, NamesRoundTripAndUnknownNamesAreRejected) {
    // Goes up to 36 and so includes Custom, which is a valid type with a name although the table
    // leaves it out.
    for (int v = 1; v <= 36; ++v) {
        const auto type = static_cast<EasingType>(v);
        ASSERT_TRUE(IsValidEasing(v));
        EXPECT_EQ(EasingFromName(EasingName(type)), type) << v;
    }
    // 0 and 37 are the nearest numbers on either side of the valid range.
    EXPECT_FALSE(IsValidEasing(0));
    EXPECT_FALSE(IsValidEasing(37));
    // Lookup depends on upper and lower case, and an unknown name gives an empty optional instead
    // of a default type.
    EXPECT_FALSE(EasingFromName("outquad").has_value());
}

TEST(EaseSetting, CustomUsesTheCurveAndFallsBackToLinearWithoutOne) {
    // The line climbs to 2 and not to 1, so 0.25 gives 0.5. Plain linear easing would give 0.25,
    // which tells the curve apart from the fallback.
    auto curve = std::make_shared<Curve>(Curve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    EXPECT_FLOAT_EQ(EaseSetting::Choose(EasingType::Custom, curve).Evaluate(0.25f), 0.5f);
    // A curve is ignored when the type is a named one: InQuad gives 0.5 * 0.5 = 0.25, while the
    // curve would give 1.
    EXPECT_FLOAT_EQ(EaseSetting::Choose(EasingType::InQuad, curve).Evaluate(0.5f), 0.25f);
    // A missing curve is an accepted input here: progress passes through unchanged.
    EXPECT_FLOAT_EQ(EaseSetting::Choose(EasingType::Custom, nullptr).Evaluate(0.25f), 0.25f);
    // A setting that nobody has filled in eases with OutQuad, not Linear.
    EXPECT_EQ(EaseSetting().type, EasingType::OutQuad);
}

}  // namespace
}  // namespace sinkhole::tween
