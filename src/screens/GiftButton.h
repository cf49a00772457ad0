// GiftButton.h: the main screen's gift button: the countdown while the gift is not ready, and a livelier
// look once it is.
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Lifetime.h"
#include "platform/reactive/SubscriptionBag.h"
#include "platform/runtime/Component.h"
#include "platform/tween/TweenHandle.h"

namespace sinkhole {

namespace ui {
class Label;
}

// The countdown's text: minutes and seconds, two digits each (65 reads "01:05", 600 "10:00").
std::string GiftTimerText(int seconds);

// Follows the game manager's gift timer while it is switched on. Its two looping tweens, made paused with
// the ids "MainScreen_GiftButton_Idle" and "MainScreen_GiftButton_Active", move `pulse` (the picture, so
// the button's own press animation keeps the button): the idle one breathes while counting, the active one
// bounces once the gift is ready.
class GiftButton final : public Component {
public:
    static constexpr const char* kIdleTweenId = "MainScreen_GiftButton_Idle";
    static constexpr const char* kActiveTweenId = "MainScreen_GiftButton_Active";

    ui::Label* timerText = nullptr;
    GameObject* giftReadyGroup = nullptr;
    GameObject* giftNotReadyGroup = nullptr;
    GameObject* pulse = nullptr;
    bool giftReady = false;

    const tween::TweenHandle& IdleTween() const { return idleTween_; }
    const tween::TweenHandle& ActiveTween() const { return activeTween_; }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PrepareTweens();
    void OnTimer(int seconds);
    void ShowReady(bool ready);
    void ApplyTweenState();

    tween::TweenHandle idleTween_;
    tween::TweenHandle activeTween_;
    glm::vec3 initPosition_{0.0f};
    glm::quat initRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 initScale_{1.0f};
    SubscriptionBag subscriptions_;
    Lifetime lifetime_;
    bool looked_ = false;  // the groups were set at least once
    bool prepared_ = false;
};

}  // namespace sinkhole
