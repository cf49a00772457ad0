// AnimSettings.cpp: the default ease-in-out curve.
#include "uikit/AnimSettings.h"

namespace sinkhole {

std::shared_ptr<const tween::Curve> AnimEase::DefaultCurve() {
    return std::make_shared<const tween::Curve>(tween::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
}

}  // namespace sinkhole
