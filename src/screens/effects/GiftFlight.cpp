// GiftFlight.cpp: the gift copy's scale and move over its 1.7 s, and its landing.
#include "screens/effects/GiftFlight.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

#include "platform/runtime/World.h"
#include "platform/tween/Easing.h"
#include "platform/ui/RectTransform.h"
#include "screens/effects/EffectOverlay.h"

namespace sinkhole {
namespace {

// Scales and moves a gift copy over one fixed timeline, then lands it. Fly stores the route,
// OnFrame advances the clock, and Place derives scale and position from that clock. The scale
// phases meet without a jump: 1 at 0.5 s and 1.3 at 1 s, ending at 0.7.
float ScaleAt(float seconds) {
    using tween::EasingType;
    if (seconds < 0.5f) return 1.0f;
    if (seconds < 1.0f) return 1.0f + 0.3f * tween::Ease(EasingType::OutBack, (seconds - 0.5f) / 0.5f);
    return 1.3f - 0.6f * tween::Ease(EasingType::OutQuad, (seconds - 1.0f) / 0.7f);
}

}  // namespace

void GiftFlight::Fly(EffectOverlay& overlay, glm::vec2 from, glm::vec2 to, std::function<void()> onComplete) {
    overlay_ = &overlay;
    rect_ = GetComponent<ui::RectTransform>();
    onComplete_ = std::move(onComplete);
    from_ = position_ = from;
    to_ = to;
    elapsed_ = 0.0f;
    flying_ = true;
    Place();
}

void GiftFlight::OnFrame(double dt) {
    if (!flying_) return;
    elapsed_ = std::min(kSeconds, elapsed_ + static_cast<float>(dt));
    Place();
    if (elapsed_ >= kSeconds) Land();
}

void GiftFlight::Place() {
    scale_ = ScaleAt(elapsed_);
    const float t = std::clamp((elapsed_ - kMoveStart) / kMoveSeconds, 0.0f, 1.0f);
    const glm::vec2 along(overlay_->xPositionCurve.Evaluate(t), overlay_->yPositionCurve.Evaluate(t));
    // At 1.3 s t is 0.5; if the curves give 0.25 and 0.75 there, the gift has covered a quarter of
    // its way in x and three quarters in y.
    position_ = from_ + (to_ - from_) * along;
    GetTransform().SetLocalScale(glm::vec3(scale_, scale_, 1.0f));
    if (rect_ != nullptr) rect_->SetAnchoredPosition(position_);
}

void GiftFlight::Land() {
    flying_ = false;
    overlay_->PlayBurst(position_, GetTransform().LocalRotation());
    // The local keeps the callback alive while it runs, and the object is destroyed only
    // afterwards.
    if (auto done = std::move(onComplete_)) done();
    GetWorld().Destroy(Object());
}

}  // namespace sinkhole
