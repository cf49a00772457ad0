// AnimSettings.h: an easing setting as the button and panel templates store it: a named easing, or a curve
// for Custom.
#pragma once

#include <memory>

#include "platform/tween/Curve.h"
#include "platform/tween/EaseSetting.h"

namespace sinkhole {

using tween::EasingType;

struct AnimEase {
    EasingType type = EasingType::OutQuad;
    std::shared_ptr<const tween::Curve> curve = DefaultCurve();

    tween::EaseSetting Setting() const { return tween::EaseSetting::Choose(type, curve); }
    // Ease-in-out from (0, 0) to (1, 1), shared by every setting that keeps the default.
    static std::shared_ptr<const tween::Curve> DefaultCurve();
};

}  // namespace sinkhole
