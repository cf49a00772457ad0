// Easing.cpp: the easing formulas and the name table of EasingType.
#include "platform/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sinkhole::tween {
namespace {

// Turns a tween's progress into its eased value, and translates easing types to and from their
// names. Ease is the entry point: it clamps progress once, so the helpers can rely on 0..1, then
// picks the formula by type. Powers and bounces get their opposite direction by mirroring, 1 - f(1
// - t), and the in-out forms join two halves that meet at 0.5. Nothing is stored between calls, so
// the result depends on the arguments alone.
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
// The factor 2^(n-1) makes the first half end at 0.5, where the mirrored second half begins. For n
// = 3, t = 0.25 gives 4 * 0.015625 = 0.0625 and t = 0.75 gives 1 - 0.125 * 0.5 = 0.9375.
float InOutPower(float t, int n) {
    if (t < 0.5f) return Power(2.0f, n - 1) * Power(t, n);
    return 1.0f - Power(2.0f - 2.0f * t, n) * 0.5f;
}

// Four parabolas of equal steepness that meet at height 1. Since k is 2.75 squared, the first
// reaches 1 at t = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375, and the last is back
// at 1 when t = 1. At t = 0.5 the second arc gives 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Elastic: a decaying sine. `s` shifts the phase so the curve leaves 0 (or reaches 1) smoothly.
struct ElasticShape {
    float a;
    float p;
    float s;
};
// Picks the phase shift s for which a * sin(2 pi s / p) = 1, the value that cancels the offset
// where the decay factor is 1. With p = 0.3, amplitude 1 gives s = 0.075 and amplitude 2 gives
// asin(0.5), so s = 0.025.
ElasticShape Elastic(const EaseParams& params, float defaultPeriod) {
    float p = params.period > 0.0f ? params.period : defaultPeriod;
    float a = params.amplitude;
    float s = 0.0f;
    // asin(1 / a) has no real result for a between 0 and 1. A quarter period is what the other
    // branch yields for a = 1.
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        s = p / (2.0f * kPi) * std::asin(1.0f / a);
    }
    return {a, p, s};
}
float InElastic(float t, const EaseParams& params) {
    // The decay is still 2^-10 at t = 0, so the formula alone would give about -0.0005 with
    // default parameters instead of 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    ElasticShape e = Elastic(params, 0.3f);
    float u = t - 1.0f;
    return -(e.a * std::exp2(10.0f * u) * std::sin((u - e.s) * 2.0f * kPi / e.p));
}
float OutElastic(float t, const EaseParams& params) {
    if (t <= 0.0f) return 0.0f;
    // Without this the remaining ripple would end the tween at about 1.0005 with default
    // parameters.
    if (t >= 1.0f) return 1.0f;
    ElasticShape e = Elastic(params, 0.3f);
    return e.a * std::exp2(-10.0f * t) * std::sin((t - e.s) * 2.0f * kPi / e.p) + 1.0f;
}
float InOutElastic(float t, const EaseParams& params) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    ElasticShape e = Elastic(params, 0.3f * 1.5f);
    // u runs from -1 to 1, so the swing is strongest in the middle. At u = 0 the wave is -1 and
    // both halves give 0.5.
    float u = 2.0f * t - 1.0f;
    float wave = e.a * std::sin((u - e.s) * 2.0f * kPi / e.p);
    if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * wave;
    return 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
}

// Negative while t is below s / (s + 1), about 0.63 for the default overshoot, then climbs to 1.
// At t = 0.5 it gives about -0.088.
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}
// InBack mirrored through u = t - 1, so it passes 1 before settling: about 1.088 at t = 0.5.
float OutBack(float t, float s) {
    float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float InOutBack(float t, float s) {
    s *= 1.525f;
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// An odd number of runs makes phase 1 land on 1. With 3 flashes there are 5 runs: phase 0.2 gives
// x = 1 and value 1, phase 0.5 gives x = 2.5 and value 0.5. A count below 1 acts as 1, a single
// straight climb.
float FlashWave(float phase, int flashes) {
    int runs = 2 * std::max(flashes, 1) - 1;
    float x = static_cast<float>(runs) * phase;
    float m = std::fmod(x, 2.0f);
    return 1.0f - std::fabs(m - 1.0f);
}

struct NamedEasing {
    EasingType type;
    std::string_view name;
};
// Both name lookups search this table. A new easing needs an entry here with the array size
// raised, a case in Ease and a higher limit in IsValidEasing.
constexpr std::array<NamedEasing, 36> kNames{{
    {EasingType::Linear, "Linear"},
    {EasingType::InSine, "InSine"},
    {EasingType::OutSine, "OutSine"},
    {EasingType::InOutSine, "InOutSine"},
    {EasingType::InQuad, "InQuad"},
    {EasingType::OutQuad, "OutQuad"},
    {EasingType::InOutQuad, "InOutQuad"},
    {EasingType::InCubic, "InCubic"},
    {EasingType::OutCubic, "OutCubic"},
    {EasingType::InOutCubic, "InOutCubic"},
    {EasingType::InQuart, "InQuart"},
    {EasingType::OutQuart, "OutQuart"},
    {EasingType::InOutQuart, "InOutQuart"},
    {EasingType::InQuint, "InQuint"},
    {EasingType::OutQuint, "OutQuint"},
    {EasingType::InOutQuint, "InOutQuint"},
    {EasingType::InExpo, "InExpo"},
    {EasingType::OutExpo, "OutExpo"},
    {EasingType::InOutExpo, "InOutExpo"},
    {EasingType::InCirc, "InCirc"},
    {EasingType::OutCirc, "OutCirc"},
    {EasingType::InOutCirc, "InOutCirc"},
    {EasingType::InElastic, "InElastic"},
    {EasingType::OutElastic, "OutElastic"},
    {EasingType::InOutElastic, "InOutElastic"},
    {EasingType::InBack, "InBack"},
    {EasingType::OutBack, "OutBack"},
    {EasingType::InOutBack, "InOutBack"},
    {EasingType::InBounce, "InBounce"},
    {EasingType::OutBounce, "OutBounce"},
    {EasingType::InOutBounce, "InOutBounce"},
    {EasingType::Flash, "Flash"},
    {EasingType::InFlash, "InFlash"},
    {EasingType::OutFlash, "OutFlash"},
    {EasingType::InOutFlash, "InOutFlash"},
    {EasingType::Custom, "Custom"},
}};

}  // namespace

float Ease(EasingType type, float t, const EaseParams& params) {
    // Also keeps the square roots of the Circ family from receiving a negative number.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
        case EasingType::Linear:
            return t;
        case EasingType::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case EasingType::OutSine:
            return std::sin(t * kHalfPi);
        case EasingType::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case EasingType::InQuad:
            return InPower(t, 2);
        case EasingType::OutQuad:
            return OutPower(t, 2);
        case EasingType::InOutQuad:
            return InOutPower(t, 2);
        case EasingType::InCubic:
            return InPower(t, 3);
        case EasingType::OutCubic:
            return OutPower(t, 3);
        case EasingType::InOutCubic:
            return InOutPower(t, 3);
        case EasingType::InQuart:
            return InPower(t, 4);
        case EasingType::OutQuart:
            return OutPower(t, 4);
        case EasingType::InOutQuart:
            return InOutPower(t, 4);
        case EasingType::InQuint:
            return InPower(t, 5);
        case EasingType::OutQuint:
            return OutPower(t, 5);
        case EasingType::InOutQuint:
            return InOutPower(t, 5);
        case EasingType::InExpo:
            // The exponential never reaches 0: at t = 0 it would still be 2^-10, about 0.001.
            // OutExpo has the same gap below 1 at its end.
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
        case EasingType::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case EasingType::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        case EasingType::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case EasingType::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case EasingType::InOutCirc: {
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
            // Shifts the second half to -1..0, where the root grows from 0 to 1 and carries the
            // value from 0.5 to 1.
            u -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case EasingType::InElastic:
            return InElastic(t, params);
        case EasingType::OutElastic:
            return OutElastic(t, params);
        case EasingType::InOutElastic:
            return InOutElastic(t, params);
        case EasingType::InBack:
            return InBack(t, params.overshoot);
        case EasingType::OutBack:
            return OutBack(t, params.overshoot);
        case EasingType::InOutBack:
            return InOutBack(t, params.overshoot);
        case EasingType::InBounce:
            return InBounce(t);
        case EasingType::OutBounce:
            return OutBounce(t);
        case EasingType::InOutBounce:
            if (t < 0.5f) return 0.5f * InBounce(2.0f * t);
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case EasingType::Flash:
            return FlashWave(t, params.flashes);
        case EasingType::InFlash:
            return FlashWave(t * t, params.flashes);
        case EasingType::OutFlash:
            return FlashWave(OutPower(t, 2), params.flashes);
        case EasingType::InOutFlash:
            return FlashWave(InOutPower(t, 2), params.flashes);
        // EaseSetting::Evaluate handles a Custom curve itself, so this is reached only by calling
        // Ease directly.
        case EasingType::Custom:
            return t;
    }
    // A number cast to EasingType that matches no case is treated as linear.
    return t;
}

// Unknown names, including ones that differ only in case, give nullopt, so the caller chooses the
// fallback.
std::optional<EasingType> EasingFromName(std::string_view name) {
    for (const NamedEasing& entry : kNames) {
        if (entry.name == name) return entry.type;
    }
    return std::nullopt;
}

std::string_view EasingName(EasingType type) {
    for (const NamedEasing& entry : kNames) {
        if (entry.type == type) return entry.name;
    }
    // This placeholder is not in the table, so EasingFromName does not turn it back into a type.
    return "?";
}

bool IsValidEasing(std::int32_t value) {
    return value >= 1 && value <= 36;
}

}  // namespace sinkhole::tween
