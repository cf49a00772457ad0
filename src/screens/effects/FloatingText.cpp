// FloatingText.cpp: the rise and fade of a credited amount.
#include "screens/effects/FloatingText.h"

#include <algorithm>

#include "platform/tween/Easing.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/effects/EffectOverlay.h"

namespace sinkhole {

// Plays one rising, fading text: Play sets the state up, OnFrame moves the world point, and Show
// projects it onto the canvas afresh. Play must come first, since Show uses the overlay and group
// it stores.
void FloatingText::Play(EffectOverlay& overlay, glm::vec3 world, glm::vec3 scaleFactor) {
    overlay_ = &overlay;
    rect_ = GetComponent<ui::RectTransform>();
    group_ = GetComponent<ui::CanvasGroup>();
    if (group_ == nullptr) group_ = &Object().AddComponent<ui::CanvasGroup>();
    if (rect_ != nullptr) rect_->anchorMin = rect_->anchorMax = glm::vec2(0.0f);
    start_ = position_ = world;
    scaleFactor_ = scaleFactor;
    elapsed_ = 0.0f;
    opacity_ = 1.0f;
    playing_ = true;
    Show();
}

void FloatingText::OnFrame(double dt) {
    if (!playing_) return;
    elapsed_ = std::min(kSeconds, elapsed_ + static_cast<float>(dt));
    const float t = elapsed_ / kSeconds;
    // With scaleFactor_.x 1.5 the full rise is 3 units; at half time OutQuad gives 0.75, so 2.25
    // units.
    position_.y = start_.y + kRisePerScale * scaleFactor_.x * tween::Ease(tween::EasingType::OutQuad, t);
    opacity_ = 1.0f - tween::Ease(tween::EasingType::InSine, t);
    Show();
    if (elapsed_ >= kSeconds) {
        // Cleared before the call, so a Play made from inside TextFinished keeps its own true.
        playing_ = false;
        overlay_->TextFinished(*this);
    }
}

void FloatingText::Show() {
    const auto canvas = overlay_->WorldToCanvas(position_);
    if (rect_ != nullptr && canvas) rect_->SetAnchoredPosition(*canvas);
    group_->SetAlpha(canvas ? opacity_ : 0.0f);
}

}  // namespace sinkhole
