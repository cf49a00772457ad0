// Easing.h: the named easing functions (EasingType 1..36) that map a tween's progress 0..1 to its eased
// value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sinkhole::tween {

// The values are stored in panel and button templates, so they never change. There is no value 0.
// `Custom` means "use the curve that comes with the setting" (see EaseSetting.h).
enum class EasingType : std::int32_t {
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    Custom = 36,
};

inline constexpr EasingType kDefaultEasing = EasingType::OutQuad;

// Shape parameters of the families that take one. The defaults are the ones every tween uses unless it
// asks otherwise.
struct EaseParams {
    float overshoot = 1.70158f;  // Back: how far past the ends it swings (InOutBack scales it by 1.525)
    float amplitude = 1.0f;  // Elastic: peak height; values below 1 count as 1
    float period = 0.0f;  // Elastic: oscillation period in progress units; 0 = 0.3 (InOut: 0.45)
    int flashes = 3;  // Flash family: how many times the value reaches the end (see below)
};

// Eased value of `type` at progress t (clamped to 0..1). Every function gives 0 at t = 0 and 1 at t = 1;
// Back and Elastic leave 0..1 in between. `Custom` has no curve here and behaves as Linear.
//
// The Flash family blinks: the value runs back and forth between start (0) and end (1) and finishes on
// the end. With n = params.flashes (at least 1) it makes 2n - 1 straight runs:
//     flash(t) = tri((2n - 1) * phase(t)),   tri(x) = 1 - |(x mod 2) - 1|
// so tri climbs 0 -> 1 on [0, 1], falls back on [1, 2], and so on. phase(t) is t for Flash, t^2 for
// InFlash (blinks speed up), 1 - (1 - t)^2 for OutFlash (blinks slow down) and InOutQuad(t) for
// InOutFlash. With the default n = 3 the value goes 0 -> 1 -> 0 -> 1 -> 0 -> 1.
float Ease(EasingType type, float t, const EaseParams& params = {});

// "OutQuad" -> EasingType::OutQuad, for data files. Exact names only.
std::optional<EasingType> EasingFromName(std::string_view name);
std::string_view EasingName(EasingType type);
// True for 1..36.
bool IsValidEasing(std::int32_t value);

}  // namespace sinkhole::tween
