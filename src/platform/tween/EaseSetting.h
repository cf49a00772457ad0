// EaseSetting.h: how a tween eases: a named EasingType with its parameters, or a keyframed curve for Custom.
#pragma once

#include <memory>
#include <utility>

#include "platform/tween/Curve.h"
#include "platform/tween/Easing.h"

namespace sinkhole::tween {

// The curve is shared (settings that name the same curve point at one object) and read-only.
// For Custom the curve maps progress 0..1 to the eased value; a Custom setting without a curve is linear.
struct EaseSetting {
    EasingType type = kDefaultEasing;
    EaseParams params{};
    std::shared_ptr<const Curve> curve;

    EaseSetting() = default;
    EaseSetting(EasingType easing) : type(easing) {}  // NOLINT: an easing type is a whole setting
    static EaseSetting FromCurve(std::shared_ptr<const Curve> c) {
        EaseSetting setting;
        setting.type = EasingType::Custom;
        setting.curve = std::move(c);
        return setting;
    }
    // A setting pair as the templates store it: the easing type, and the curve used when it is Custom.
    static EaseSetting Choose(EasingType easing, std::shared_ptr<const Curve> c) {
        return easing == EasingType::Custom ? FromCurve(std::move(c)) : EaseSetting(easing);
    }

    float Evaluate(float t) const {
        if (type == EasingType::Custom) return curve ? curve->Evaluate(t) : t;
        return Ease(type, t, params);
    }
};

}  // namespace sinkhole::tween
