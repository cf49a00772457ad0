// BaseAdsButton.h: a main-screen button that sells a timed buff for an advertisement and shows the time left
// while the buff runs; the speed, scale, capacity and money buttons.
#pragma once

#include <string>

#include "platform/core/Lifetime.h"
#include "platform/reactive/Subscription.h"
#include "platform/runtime/Component.h"
#include "platform/tween/TweenHandle.h"

namespace sinkhole {

class BuffController;
class QFButton;
class RuntimeData;
template <class T>
class ObservableValue;
namespace ui {
class Label;
class RectTransform;
}  // namespace ui

// Idle: usable, the advertisement mark, a gentle waiting pulse. Active (its counter is at least 1): not
// usable, the timer box slid up with the minutes and seconds left, a livelier running wobble. The main
// screen plays the entrance (AnimateDisplay) from level 2 on, during which counter changes are ignored,
// and ends everything with CleanUp when it goes. Its tweens (entrance, waiting, running and the timer
// box's two slides) are made once, kept after they end, and only restarted and rewound from then on, so
// showing and hiding the buttons makes nothing new. A rewound waiting or running tween leaves the button
// at rest (scale 1, upright).
class BaseAdsButton : public Component {
public:
    static constexpr float kTimerSlideSeconds = 0.7f;
    static constexpr float kEntranceSeconds = 0.45f;

    ui::RectTransform* timerRectTransform = nullptr;
    ui::Label* timerText = nullptr;
    GameObject* adsIcon = nullptr;
    QFButton* thisButton = nullptr;
    bool buffIsActive = false;
    bool isInitializing = false;
    std::string adsPlacement;

    void AnimateDisplay();
    void CleanUp();
    void CheckBuffStatus(int buffTimeLeft);
    void OnButtonClick();
    virtual void OnAdsWatched();
    // "MM:SS" of whole seconds.
    static std::string FormatTime(int seconds);
    bool TimerShown() const { return timerShown_; }
    // The prepared tweens (for tests): running, waiting, entrance.
    const tween::TweenHandle& ActiveAnimationTween() const { return activeAnimationTween; }
    const tween::TweenHandle& IdleAnimationTween() const { return idleAnimationTween; }
    const tween::TweenHandle& StartAnimationTween() const { return startAnimationTween; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(double dt) override;
    void OnDestroy() override;

protected:
    virtual ObservableValue<int>& Counter(RuntimeData& runtime) const = 0;
    virtual void Grant(BuffController& buffs) = 0;
    virtual const char* Placement() const = 0;

private:
    void ShowTimer(bool show);
    void Subscribe();
    void PrepareTweens();
    void EntranceEnded();
    // Rewinds the other look and restarts the one of the current state.
    void PlayLook();
    void SetTimerY(float y);

    Subscription checkBuffStatusObservable_;
    tween::TweenHandle activeAnimationTween;
    tween::TweenHandle idleAnimationTween;
    tween::TweenHandle startAnimationTween;
    tween::TweenHandle timerTween_;  // a fraction 0..1 from timerFrom_ to timerTo_
    float timerFrom_ = 0.0f, timerTo_ = 0.0f;
    bool prepared_ = false;
    bool timerShown_ = false;
    bool placementSet_ = false;
    Lifetime lifetime_;
};

class SpeedAdsButton final : public BaseAdsButton {
protected:
    ObservableValue<int>& Counter(RuntimeData& runtime) const override;
    void Grant(BuffController& buffs) override;
    const char* Placement() const override { return "SpeedBuffOnMainScreen"; }
};

class ScaleAdsButton final : public BaseAdsButton {
protected:
    ObservableValue<int>& Counter(RuntimeData& runtime) const override;
    void Grant(BuffController& buffs) override;
    const char* Placement() const override { return "ScaleBuffOnMainScreen"; }
};

class CapacityAdsButton final : public BaseAdsButton {
protected:
    ObservableValue<int>& Counter(RuntimeData& runtime) const override;
    void Grant(BuffController& buffs) override;
    const char* Placement() const override { return "CapacityBuffOnMainScreen"; }
};

class MoneyAdsButton final : public BaseAdsButton {
protected:
    ObservableValue<int>& Counter(RuntimeData& runtime) const override;
    void Grant(BuffController& buffs) override;
    const char* Placement() const override { return "MoneyBuffOnMainScreen"; }
};

}  // namespace sinkhole
