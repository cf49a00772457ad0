// CurveTest.cpp: Hermite evaluation, smoothed tangents, held ends and the JSON form of keyframed curves.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/tween/Curve.h"

namespace sinkhole::tween {
namespace {

// Builds curves from keys in code and from JSON, then compares evaluated values with hand-worked
// ones. Keys are sorted by time, and a key without explicit tangents gets them from its
// neighbours, so adding or removing a key can change the shape beside it. This first case has keys
// on 1 + 2t: each smoothed tangent is then the slope 2, and the Hermite pieces reduce to the line.
TEST(Curve, KeysOnALineGiveTheLine) {
    Curve curve;
    curve.AddKey(5.0f, 11.0f);  // out of order on purpose: keys are kept sorted
    curve.AddKey(0.0f, 1.0f);
    curve.AddKey(2.0f, 5.0f);
    for (float t : {0.0f, 0.5f, 1.0f, 2.0f, 3.5f, 4.9f, 5.0f})
        EXPECT_NEAR(curve.Evaluate(t), 1.0f + 2.0f * t, 1e-5f) << t;
}

TEST(Curve, ThreeSmoothedKeysMatchHandComputedHermiteValues) {
    // Tangents: first key one-sided (2 - 0) / 1 = 2, middle central (0 - 0) / 3 = 0, last one-sided
    // (0 - 2) / 2 = -1. Then v = h00 v0 + h10 h m0 + h01 v1 + h11 h m1 on each piece.
    Curve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 2.0f);
    curve.AddKey(3.0f, 0.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[2].inTangent, -1.0f);
    // The second piece is 2 long, so t = 1.5 lies a quarter of the way in, and the tangents there
    // are multiplied by that length.
    const float cases[][2] = {
        {0.5f, 1.25f},  // 0.125 * 1 * 2 + 0.5 * 2
        {1.5f, 1.78125f},  // 0.84375 * 2 + (-0.046875) * 2 * (-1)
        {2.0f, 1.25f},  // 0.5 * 2 + (-0.125) * 2 * (-1)
        {1.0f, 2.0f},
    };
    for (const auto& [t, expected] : cases) EXPECT_NEAR(curve.Evaluate(t), expected, 1e-6f) << t;
}

TEST(Curve, ValuesHoldOutsideTheKeysAndDegenerateCurvesAreFlat) {
    Curve curve;
    EXPECT_EQ(curve.Evaluate(3.0f), 0.0f);  // no keys
    curve.AddKey(2.0f, 7.0f);
    EXPECT_EQ(curve.Evaluate(-10.0f), 7.0f);  // one key
    EXPECT_EQ(curve.Evaluate(10.0f), 7.0f);
    // With a second key the curve holds 7 before time 2 and 3 after time 4, with no extrapolation
    // along the tangents.
    curve.AddKey(4.0f, 3.0f);
    EXPECT_EQ(curve.Evaluate(-1.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(99.0f), 3.0f);
}

TEST(Curve, ExplicitTangentsAreKeptAndAKeyAtAnExistingTimeReplacesIt) {
    Curve curve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);  // smoothstep: 3t^2 - 2t^3
    // The fixed neighbours keep their zero tangents. The new key's slope comes from the keys on
    // either side, so its own value of 0.9 has no part in it.
    curve.AddKey(0.5f, 0.9f);  // a smoothed key between two fixed ones
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 0.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 1.0f);  // (1 - 0) / (1 - 0)
    // Same time as the key above, so the value is replaced and the count stays at 3.
    curve.AddKey(0.5f, 0.5f);
    EXPECT_EQ(curve.KeyCount(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    curve.RemoveKey(1);
    curve.RemoveKey(7);  // no such key: nothing happens
    EXPECT_EQ(curve.KeyCount(), 2);
}

TEST(Curve, AnInfiniteTangentMakesAStep) {
    Curve curve;
    // The final false marks the tangents as given, so smoothing doesn't overwrite the infinity.
    // The left value then holds right up to the next key, which takes effect at its own time.
    curve.AddKey(Keyframe{0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity(), false});
    curve.AddKey(Keyframe{1.0f, 4.0f, 0.0f, 0.0f, false});
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 4.0f);
}

TEST(CurveJson, LoadsKeysAndRoundTrips) {
    // JSON has no number for infinity, so infinite tangents are written as the strings "inf" and
    // "-inf". The keys are listed out of order and come out sorted, which puts time 0 at index 0.
    const auto json = nlohmann::json::parse(R"([
        {"time": 2, "value": 4},
        {"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
        {"time": 3, "value": 4, "inTangent": "inf", "outTangent": "-inf"}
    ])");
    Curve curve;
    std::string error;
    ASSERT_TRUE(Curve::FromJson(json, curve, error)) << error;
    ASSERT_EQ(curve.KeyCount(), 3);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_FALSE(curve.Keys()[0].autoTangents);
    // The entry for time 2 gives no tangents, which makes it a smoothed key.
    EXPECT_TRUE(curve.Keys()[1].autoTangents);
    EXPECT_TRUE(std::isinf(curve.Keys()[2].inTangent));

    Curve again;
    ASSERT_TRUE(Curve::FromJson(curve.ToJson(), again, error)) << error;
    EXPECT_EQ(again, curve);
}

// Each text is valid JSON, so the refusal comes from FromJson and not from the parser. Key numbers
// count from 0. Two keys at one time are an error here, whereas AddKey replaces the earlier one.
TEST(CurveJson, BadInputIsRefusedWithTheKeyNamed) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"time": 0})", "list of keys"},
        {R"([{"time": 0, "value": 1}, 3])", "key 1: must be an object"},
        {R"([{"value": 1}])", "key 0: \"time\" must be a number"},
        {R"([{"time": 0, "value": "x"}])", "key 0: \"value\" must be a number"},
        {R"([{"time": 0, "value": 1, "inTangent": 0}])", "key 0: give both"},
        {R"([{"time": 0, "value": 1, "inTangent": 0, "outTangent": "up"}])", "key 0: a tangent"},
        {R"([{"time": 1, "value": 1}, {"time": 1, "value": 2}])", "key 1: time 1"},
    };
    for (const auto& c : cases) {
        // Starts from 5 so that a curve emptied by a failed load, which would give 0, can be told
        // from an untouched one.
        Curve curve = Curve::Constant(5.0f);
        std::string error;
        EXPECT_FALSE(Curve::FromJson(nlohmann::json::parse(c.text), curve, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(curve.Evaluate(0.0f), 5.0f) << "a failed load leaves the curve alone";
    }
}

}  // namespace
}  // namespace sinkhole::tween
