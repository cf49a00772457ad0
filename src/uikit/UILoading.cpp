// UILoading.cpp: the cover's text, picture and progress tween.
#include "uikit/UILoading.h"

#include <cmath>

#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "uikit/UiTweens.h"

namespace sinkhole {

// Changes the cover's picture and text and tweens its bar, leaving out any widget that is not set.
void UILoading::ChangeLoadingBackground(const std::string& picture) {
    if (loadingBg != nullptr) loadingBg->picture = picture;
}

void UILoading::Write(const std::string& text) {
    if (loadingLb != nullptr) loadingLb->SetText(text);
}

void UILoading::Progress(float p) {
    // The tween below carries this component as its target, which is how a later call finds it
    // here.
    KillTweens(GetWorld(), this);
    if (progressBar == nullptr) return;
    ui::Image* bar = progressBar;
    constexpr float kFillPerSecond = 5.0f;
    UiTween how;
    how.target = this;
    how.owner = lifetime_.Watch();
    // Going from 0.75 back to 0.25 covers 0.5 and takes 0.1 s; abs keeps the duration positive
    // when the bar shrinks.
    how.duration = std::abs(p - bar->fillAmount) / kFillPerSecond;
    how.ease = tween::EasingType::Linear;
    TweenFloat(
        GetWorld(), [bar] { return bar->fillAmount; }, [bar](const float& v) { bar->fillAmount = v; }, p,
        std::move(how));
}

}  // namespace sinkhole
