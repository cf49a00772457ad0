// ButtonAnim.h: a button's show, press, release and hide animations, and its click sound.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "feedback/SoundTypes.h"
#include "platform/core/Lifetime.h"
#include "platform/runtime/Component.h"
#include "platform/ui/Button.h"
#include "uikit/AnimSettings.h"

namespace sinkhole {

namespace ui {
class CanvasGroup;
}
class QFButton;

enum class ShowAnimType { None = 0, FadeIn = 1, FromScale = 2 };
enum class PressAnimType { None = 0, Scale = 1 };
enum class HideAnimType { None = 0, FadeOut = 1, ToScale = 2 };

// Where this differs from a plain reading of the settings: a fade without an opacity group on the
// object still completes at once (so a FadeOut hide still switches the button off, and a FadeIn show
// still runs its completion).
class ButtonAnim : public Component, public ui::PointerHandler {
public:
    TypeSound btnSound = TypeSound::None;
    bool unscaleTime = false;

    ShowAnimType showAnimType = ShowAnimType::None;
    float showAnimTime = 0.35f;
    float initScale = 0.0f;
    bool separateAxisShowAnim = false;
    AnimEase showAnimEase;
    AnimEase showAnimXAxisEase;
    AnimEase showAnimYAxisEase;

    PressAnimType pressAnimType = PressAnimType::None;
    float pressAnimTime = 0.2f;
    float releaseAnimTime = 0.2f;
    glm::vec2 pressedTargetScale{0.95f, 0.95f};
    AnimEase pressAnimEase;
    AnimEase releaseAnimEase;

    HideAnimType hideAnimType = HideAnimType::None;
    float hideAnimTime = 0.35f;
    float targetScale = 0.0f;
    bool separateAxisHideAnim = false;
    AnimEase hideAnimEase;
    AnimEase hideAnimXAxisEase;
    AnimEase hideAnimYAxisEase;

    void ShowAnim(std::function<void()> onComplete);
    void HideAnim(std::function<void()> onComplete);

    void OnPointerDown() override;
    void OnPointerUp() override;

    void OnCreate() override;
    void OnDestroy() override { lifetime_.End(); }

private:
    bool Usable();
    void TweenScale(glm::vec3 to, float duration, const tween::EaseSetting& ease, std::function<void()> done);
    void TweenScaleAxis(int axis, float to, float duration, const tween::EaseSetting& ease,
                        std::function<void()> done);
    void TweenAlpha(float to, float duration, const tween::EaseSetting& ease, std::function<void()> done);
    void StopTweens();

    ui::Button* qfBtn_ = nullptr;
    ui::CanvasGroup* canvasGroup_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace sinkhole
