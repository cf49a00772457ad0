// ButtonAnim.cpp: scale and fade tweens of a button, its press feedback and click sound.
#include "uikit/ButtonAnim.h"

#include "feedback/AudioAssistant.h"
#include "platform/runtime/World.h"
#include "platform/ui/CanvasGroup.h"
#include "uikit/UiTweens.h"

namespace sinkhole {

// Drives a button's show, hide and press animations as tweens on its own transform's scale and,
// when the object has one, its canvas group's alpha. ShowAnim and HideAnim first call StopTweens,
// then pick a case by type and hand the completion to one tween, or run it at once when there is
// nothing to animate. The pointer handlers replace the scale tween alone and leave a running fade
// be. Both pointers cached here are looked up again later if still null.
void ButtonAnim::OnCreate() {
    qfBtn_ = GetComponent<ui::Button>();
    canvasGroup_ = GetComponent<ui::CanvasGroup>();
}

// Without a button on the object this answers true, so press feedback and the sound also work
// there; otherwise the button decides.
bool ButtonAnim::Usable() {
    if (qfBtn_ == nullptr) qfBtn_ = GetComponent<ui::Button>();  // the button may come after the animator
    return qfBtn_ == nullptr || qfBtn_->IsUsable();
}

// Tweens are killed by their target: the transform for scale, the group for alpha. The group
// lookup is repeated here, so ShowAnim and HideAnim can test canvasGroup_ right after this call.
void ButtonAnim::StopTweens() {
    if (canvasGroup_ == nullptr) canvasGroup_ = GetComponent<ui::CanvasGroup>();
    KillTweens(GetWorld(), &GetTransform());
    if (canvasGroup_ != nullptr) KillTweens(GetWorld(), canvasGroup_);
}

// No start value is passed: the tween reads it through the getter, so a caller that wants a set
// start, as ShowAnim does, writes the scale first. The lambdas hold a raw transform pointer; the
// watch on lifetime_, which OnDestroy ends, ties the tween to this component.
void ButtonAnim::TweenScale(glm::vec3 to, float duration, const tween::EaseSetting& ease,
                            std::function<void()> done) {
    Transform* t = &GetTransform();
    UiTween how{t, lifetime_.Watch(), duration, 0.0f, ease, unscaleTime, std::move(done)};
    TweenVec3(
        GetWorld(), [t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); }, to,
        std::move(how));
}

void ButtonAnim::TweenScaleAxis(int axis, float to, float duration, const tween::EaseSetting& ease,
                                std::function<void()> done) {
    Transform* t = &GetTransform();
    UiTween how{t, lifetime_.Watch(), duration, 0.0f, ease, unscaleTime, std::move(done)};
    TweenFloat(
        GetWorld(), [t, axis] { return t->LocalScale()[axis]; },
        [t, axis](const float& v) {
            // The whole scale is read back and one component changed, so the x and y tweens can
            // run together without undoing each other.
            glm::vec3 s = t->LocalScale();
            s[axis] = v;
            t->SetLocalScale(s);
        },
        to, std::move(how));
}

// Needs a non-null canvasGroup_, since both lambdas dereference it; the callers check first.
void ButtonAnim::TweenAlpha(float to, float duration, const tween::EaseSetting& ease,
                            std::function<void()> done) {
    ui::CanvasGroup* group = canvasGroup_;
    UiTween how{group, lifetime_.Watch(), duration, 0.0f, ease, unscaleTime, std::move(done)};
    TweenFloat(
        GetWorld(), [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, to,
        std::move(how));
}

void ButtonAnim::OnPointerDown() {
    if (!Usable() || pressAnimType != PressAnimType::Scale) return;
    KillTweens(GetWorld(), &GetTransform());
    TweenScale(glm::vec3(pressedTargetScale, 1.0f), pressAnimTime, pressAnimEase.Setting(), nullptr);
}

void ButtonAnim::OnPointerUp() {
    if (!Usable()) return;
    if (pressAnimType == PressAnimType::Scale) {
        KillTweens(GetWorld(), &GetTransform());
        TweenScale(glm::vec3(1.0f), releaseAnimTime, releaseAnimEase.Setting(), nullptr);
    }
    // The sound does not depend on the press type; it plays on release even when nothing was
    // scaled.
    AudioAssistant::Shot(btnSound);
}

void ButtonAnim::ShowAnim(std::function<void()> onComplete) {
    StopTweens();
    // Back to the resting look first, so a show after a hide or a cut-off show does not start half
    // faded or shrunk. For None this is the whole visible effect.
    if (canvasGroup_ != nullptr) canvasGroup_->alpha = 1.0f;
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    switch (showAnimType) {
        case ShowAnimType::None:
            if (onComplete) onComplete();
            return;
        case ShowAnimType::FadeIn:
            if (canvasGroup_ == nullptr) {
                if (onComplete) onComplete();
                return;
            }
            canvasGroup_->alpha = 0.0f;
            TweenAlpha(1.0f, showAnimTime, showAnimEase.Setting(), std::move(onComplete));
            return;
        case ShowAnimType::FromScale:
            if (canvasGroup_ != nullptr) {
                canvasGroup_->alpha = 0.0f;
                // The fade takes three quarters of the show time, 0.2625 s of the default 0.35 s.
                // The scale tween ends later, so it carries the completion.
                TweenAlpha(1.0f, 0.75f * showAnimTime, {}, nullptr);
            }
            GetTransform().SetLocalScale(glm::vec3(initScale));
            if (!separateAxisShowAnim) {
                TweenScale(glm::vec3(1.0f), showAnimTime, showAnimEase.Setting(), std::move(onComplete));
            } else {
                // Only the x tween gets the completion, so it runs once; both axes take the same
                // time.
                TweenScaleAxis(0, 1.0f, showAnimTime, showAnimXAxisEase.Setting(), std::move(onComplete));
                TweenScaleAxis(1, 1.0f, showAnimTime, showAnimYAxisEase.Setting(), nullptr);
            }
            return;
    }
}

// The scale is not reset here, so ToScale shrinks from the current size, while both fading cases
// start from alpha 1. Switching the object off is left to onComplete.
void ButtonAnim::HideAnim(std::function<void()> onComplete) {
    StopTweens();
    switch (hideAnimType) {
        case HideAnimType::None:
            if (onComplete) onComplete();
            return;
        case HideAnimType::FadeOut:
            if (canvasGroup_ == nullptr) {
                if (onComplete) onComplete();
                return;
            }
            canvasGroup_->alpha = 1.0f;
            TweenAlpha(0.0f, hideAnimTime, hideAnimEase.Setting(), std::move(onComplete));
            return;
        case HideAnimType::ToScale:
            if (canvasGroup_ != nullptr) {
                canvasGroup_->alpha = 1.0f;
                TweenAlpha(0.0f, 0.75f * hideAnimTime, {}, nullptr);
            }
            if (!separateAxisHideAnim) {
                TweenScale(glm::vec3(targetScale), hideAnimTime, hideAnimEase.Setting(),
                           std::move(onComplete));
            } else {
                TweenScaleAxis(0, targetScale, hideAnimTime, hideAnimXAxisEase.Setting(),
                               std::move(onComplete));
                TweenScaleAxis(1, targetScale, hideAnimTime, hideAnimYAxisEase.Setting(), nullptr);
            }
            return;
    }
}

}  // namespace sinkhole
