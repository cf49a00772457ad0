// BaseAdsButton.h: a main-screen button that sells a timed buff for an advertisement and shows the time left
// while the buff runs; the speed, scale, capacity and money buttons.
#pragma once

#include <string>

#include "platform/core/Lifetime.h"
#include "platform/reactive/Subscription.h"
#include "platform/runtime/Component.h"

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
// and ends everything with CleanUp when it goes. The animations are worked out per frame, allocating
// nothing.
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

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(double dt) override;

protected:
    virtual ObservableValue<int>& Counter(RuntimeData& runtime) const = 0;
    virtual void Grant(BuffController& buffs) = 0;
    virtual const char* Placement() const = 0;

private:
    void ShowTimer(bool show);
    void Subscribe();

    Subscription checkBuffStatusObservable_;
    double entrance_ = -1.0;  // below 0: not running
    double clock_ = 0.0;
    float timerFrom_ = 0.0f, timerTo_ = 0.0f;
    double timerAge_ = -1.0;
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
