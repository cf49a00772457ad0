// TokenFlight.cpp: the token's rise with the hole, its swoop through the viewport points, and its spin.
#include "screens/effects/TokenFlight.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "platform/runtime/World.h"
#include "platform/tween/Easing.h"
#include "platform/ui/RectTransform.h"
#include "screens/effects/EffectOverlay.h"

namespace sinkhole {
namespace {

// Carries a token from the hole to the counter in two phases on one clock. For kRiseSeconds Rise
// moves it in the hole's local space; then Swoop follows a curve kept as viewport points, and Show
// draws world_ on the canvas after either. Fly must run first, as it stores the overlay, hole and
// starting depth the others use. Finish calls back and destroys the object.
constexpr float kSpinDegrees = 720.0f;
// Swoop adds this to the depth of end_, which is 0; at depth 0 the end point would be the camera's
// own position.
constexpr float kEndDepthOffset = 6.0f;

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void TokenFlight::Fly(EffectOverlay& overlay, Transform& hole, std::function<void()> onComplete) {
    overlay_ = &overlay;
    rect_ = GetComponent<ui::RectTransform>();
    if (rect_ != nullptr) rect_->anchorMin = rect_->anchorMax = glm::vec2(0.0f);
    hole_ = RefOf(hole.Object());
    onComplete_ = std::move(onComplete);
    local_ = glm::vec3(0.0f, -1.0f, 0.0f);
    world_ = hole.TransformPoint(local_);
    spinPeriod_ = overlay.random_.Range(0.5f, 8.0f);
    elapsed_ = 0.0f;
    scale_ = 1.0f;
    swooping_ = false;
    flying_ = true;
    // Must be set before Show, which scales by it; the floor keeps it positive for a token that
    // starts behind the camera.
    startDepth_ = std::max(0.1f, overlay.View().worldToViewport(world_).z);
    Show();
}

void TokenFlight::OnFrame(double dt) {
    if (!flying_) return;
    elapsed_ += static_cast<float>(dt);
    const float turns = elapsed_ / spinPeriod_;
    const float whole = std::floor(turns);
    // At 3 s with a period of 2 s, turns is 1.5: one whole 720 degrees plus 720 times the curve's
    // value at 0.5.
    spin_ = kSpinDegrees * (whole + overlay_->rotateCurve.Evaluate(turns - whole));
    if (elapsed_ < kRiseSeconds) {
        Rise();
    } else {
        if (!swooping_) {
            // A last Rise puts the token at the top of its climb whatever the frame step, and the
            // swoop starts there.
            Rise();
            const EffectView& view = overlay_->View();
            start_ = view.worldToViewport(world_);
            firstControl_ = glm::vec3(1.0f, 1.0f, overlay_->random_.Range(5.0f, 6.0f));
            secondControl_ =
                glm::vec3(overlay_->random_.Range(0.1f, 0.2f), overlay_->random_.Range(0.8f, 1.0f),
                          overlay_->random_.Range(0.0f, 1.0f));
            const glm::vec2 counter = overlay_->tokenEndPoint != nullptr
                                          ? EffectOverlay::CanvasPositionOf(*overlay_->tokenEndPoint)
                                          : overlay_->CanvasSize();
            end_ = glm::vec3(counter / overlay_->CanvasSize(), 0.0f);
            swooping_ = true;
        }
        Swoop();
    }
    Show();
    if (elapsed_ >= kRiseSeconds + kFlySeconds) Finish();
}

void TokenFlight::Rise() {
    const float t = std::min(1.0f, elapsed_ / kRiseSeconds);
    local_.y = -1.0f + 3.0f * tween::Ease(tween::EasingType::OutBack, t);
    // Once the hole is gone, world_ keeps its last value.
    if (GameObject* hole = hole_.Get()) world_ = hole->GetTransform().TransformPoint(local_);
}

void TokenFlight::Swoop() {
    const float u = std::min(1.0f, (elapsed_ - kRiseSeconds) / kFlySeconds);
    const float t = overlay_->flyCurve.Evaluate(u);
    const float c = std::clamp(t, 0.0f, 1.0f);
    // Doubled, so it reaches 1 at halfway: with t 0.5 world_ is 0.375 b + 0.25 cc + 0.375 d, and a
    // no longer counts. t 0 gives a, t 1 gives d.
    const float c2 = std::clamp(2.0f * t, 0.0f, 1.0f);
    // The points are taken again every step, so the curve follows the camera.
    const EffectView& view = overlay_->View();
    const glm::vec3 a = view.viewportToWorld(start_);
    const glm::vec3 b = view.viewportToWorld(firstControl_);
    const glm::vec3 cc = view.viewportToWorld(secondControl_);
    const glm::vec3 d = view.viewportToWorld(end_ + glm::vec3(0.0f, 0.0f, kEndDepthOffset));
    const glm::vec3 p1 = Lerp(a, b, c2);
    const glm::vec3 p2 = Lerp(b, d, c);
    const glm::vec3 q = Lerp(p1, p2, c);
    const glm::vec3 r = Lerp(cc, d, c);
    const glm::vec3 s2 = Lerp(p2, r, c2);
    world_ = Lerp(q, s2, c);
    scale_ = 1.0f + (0.4f - 1.0f) * c;
}

void TokenFlight::Show() {
    const glm::vec3 viewport = overlay_->View().worldToViewport(world_);
    if (viewport.z <= 0.0f) {
        GetTransform().SetLocalScale(glm::vec3(0.0f));
        return;
    }
    // Nearer the camera it looks bigger, as the token would in the scene.
    const float nearer = std::clamp(startDepth_ / viewport.z, 0.25f, 4.0f);
    // With a starting depth of 12 and a final depth of 6, nearer is 2 and the token ends at 0.4 *
    // 2 = 0.8.
    const float size = scale_ * nearer;
    // Pictures are drawn square and facing the viewer, so the spin is kept (SpinDegrees) but not shown
    // as a squeeze, which would only shrink the picture.
    GetTransform().SetLocalScale(glm::vec3(size, size, 1.0f));
    if (rect_ != nullptr) rect_->SetAnchoredPosition(glm::vec2(viewport) * overlay_->CanvasSize());
}

void TokenFlight::Finish() {
    flying_ = false;
    if (auto done = std::move(onComplete_)) done();
    // flying_ is already false, so OnFrame leaves the token still during the delay.
    GetWorld().Destroy(Object(), kDestroyDelay);
}

}  // namespace sinkhole
