// EffectBurst.cpp: sparks spread evenly round the centre, eased out, fading as they go.
#include "screens/effects/EffectBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/World.h"
#include "platform/tween/Easing.h"
#include "platform/ui/CanvasGroup.h"

namespace sinkhole {

// Restarts the burst whenever its object is enabled, then advances it each frame until its time is
// up. Both paths end in Place, which works everything out from the progress alone, so no error
// builds up between frames.
void EffectBurst::OnEnable() {
    group_ = GetComponent<ui::CanvasGroup>();
    elapsed_ = 0.0f;
    Place();
}

void EffectBurst::OnFrame(double dt) {
    if (elapsed_ >= seconds) return;
    // The clamp makes the last step land exactly on progress 1, where alpha reaches 0.
    elapsed_ = std::min(seconds, elapsed_ + static_cast<float>(dt));
    Place();
}

void EffectBurst::Place() {
    const float t = Progress();
    const float out = tween::Ease(tween::EasingType::OutQuad, t);
    const auto& sparks = GetTransform().Children();
    const float count = static_cast<float>(std::max<std::size_t>(1, sparks.size()));
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        // Four sparks leave at 0, 90, 180 and 270 degrees.
        const float angle = 6.2831853f * static_cast<float>(i) / count;
        sparks[i]->SetLocalPosition(glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * (radius * out));
        const float size = 1.0f - 0.6f * t;
        sparks[i]->SetLocalScale(glm::vec3(size, size, 1.0f));
    }
    if (group_ != nullptr) group_->SetAlpha(1.0f - tween::Ease(tween::EasingType::InQuad, t));
}

}  // namespace sinkhole
