// FlyingCoin.cpp: the two legs of a coin's flight and its arrival.
#include "screens/effects/FlyingCoin.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/ui/RectTransform.h"
#include "screens/effects/EffectOverlay.h"

namespace sinkhole {

// Flies a coin along two straight legs joined at a bend point, then hands it to the overlay.
// OnFrame does nothing until Fly has run; Place turns a time on the path into a position.
void FlyingCoin::Fly(EffectOverlay& overlay, const Flight& flight) {
    overlay_ = &overlay;
    rect_ = GetComponent<ui::RectTransform>();
    if (rect_ != nullptr) rect_->anchorMin = rect_->anchorMax = glm::vec2(0.0f);
    flight_ = flight;
    elapsed_ = 0.0f;
    flying_ = true;
    Place(0.0f);
}

void FlyingCoin::OnFrame(double dt) {
    if (!flying_) return;
    elapsed_ += static_cast<float>(dt);
    const float path = flight_.firstLeg + flight_.secondLeg;
    // Time on the path alone: with delay 0.2 and legs of 0.5 and 1, 0.95 s elapsed gives 0.75, a
    // quarter into the second leg when wholeEase is Linear.
    const float moving = std::clamp(elapsed_ - flight_.delay, 0.0f, path);
    // The whole path is eased as one timeline, then each leg by its own easing.
    Place(path > 0.0f ? tween::Ease(flight_.wholeEase, moving / path) * path : 0.0f);
    if (elapsed_ >= TotalSeconds()) {
        flying_ = false;
        overlay_->CoinArrived(*this);
    }
}

void FlyingCoin::Place(float pathSeconds) {
    // A first leg of zero length fails this test at time 0, so the division below is not reached.
    if (pathSeconds < flight_.firstLeg) {
        const float t = tween::Ease(tween::EasingType::OutQuad, pathSeconds / flight_.firstLeg);
        position_ = glm::mix(flight_.from, flight_.bend, t);
    } else {
        const float t = flight_.secondLeg > 0.0f
                            ? tween::Ease(tween::EasingType::OutQuad,
                                          (pathSeconds - flight_.firstLeg) / flight_.secondLeg)
                            : 1.0f;
        position_ = glm::mix(flight_.bend, flight_.to, t);
    }
    if (rect_ != nullptr) rect_->SetAnchoredPosition(position_);
}

}  // namespace sinkhole
