// GiftButton.cpp: the gift button's countdown, its two looks and their tweens.
#include "screens/GiftButton.h"

#include <cstdio>

#include "game/GameManager.h"
#include "platform/runtime/World.h"
#include "platform/ui/Label.h"
#include "uikit/UiTweens.h"

namespace sinkhole {
namespace {

// Shows either a countdown or a ready gift, driven by the GameManager's GiftTimer. OnTimer writes
// the text on each value and, when readiness changes, has ShowReady swap the groups and
// ApplyTweenState swap the two scale loops. PrepareTweens makes both loops once on the pulse
// object, and they are then only played, paused and rewound.
constexpr float kIdleScale = 1.06f;
constexpr float kIdleSeconds = 0.9f;
constexpr float kActiveScale = 1.18f;
constexpr float kActiveSeconds = 0.35f;

void SetActive(GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

}  // namespace

// Minutes wrap at the hour, so 3725 seconds read "02:05". Negative input reads "00:00".
std::string GiftTimerText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

void GiftButton::OnCreate() {
    const Transform& t = GetTransform();
    initPosition_ = t.LocalPosition();
    initRotation_ = t.LocalRotation();
    initScale_ = t.LocalScale();
}

void GiftButton::PrepareTweens() {
    tween::TweenManager* tweens = TweensOf(GetWorld());
    // If the tween manager or pulse is missing, prepared_ stays false and the next showing tries
    // again.
    if (prepared_ || tweens == nullptr || pulse == nullptr) return;
    prepared_ = true;
    Transform& target = pulse->GetTransform();
    const auto setScale = [&target](const glm::vec3& s) { target.SetLocalScale(s); };
    const auto make = [&](float to, float seconds, const char* id) {
        tween::TweenHandle handle = tweens->FromTo(glm::vec3(1.0f), glm::vec3(to), seconds,
                                                   std::function<void(const glm::vec3&)>(setScale));
        // Endless there-and-back loops from scale 1, so a rewind always returns to normal size.
        handle.Ease(tween::EasingType::InOutSine)
            .Loops(-1, tween::LoopType::Yoyo)
            .AutoKill(false)
            .Id(id)
            .Bind(&target, lifetime_.Watch());
        handle.Pause();
        return handle;
    };
    idleTween_ = make(kIdleScale, kIdleSeconds, kIdleTweenId);
    activeTween_ = make(kActiveScale, kActiveSeconds, kActiveTweenId);
}

void GiftButton::OnStart() {
    giftReady = true;
    // Makes OnTimer apply the look even if its readiness equals the giftReady just set.
    looked_ = false;
    // The timer's current value, now that the button starts out ready.
    if (const GameManager* game = GameManager::Existing()) OnTimer(game->GiftTimer.Value());
}

void GiftButton::OnEnable() {
    PrepareTweens();  // on the first showing: the template's fields are bound by then
    // Prevents a second subscription to the timer when the button is shown again.
    subscriptions_.Clear();
    if (GameManager* game = GameManager::Existing())
        subscriptions_.Add(game->GiftTimer.Subscribe([this](const int& seconds) { OnTimer(seconds); }));
    ApplyTweenState();
}

void GiftButton::OnDisable() {
    idleTween_.Pause();
    activeTween_.Pause();
    subscriptions_.Clear();
}

void GiftButton::OnTimer(int seconds) {
    if (timerText != nullptr) timerText->SetText(GiftTimerText(seconds));
    const bool ready = seconds <= 0;
    // Ticks that leave readiness unchanged stop here, so the groups and tweens are not touched on
    // each one.
    if (looked_ && ready == giftReady) return;
    ShowReady(ready);
    ApplyTweenState();
}

void GiftButton::ShowReady(bool ready) {
    giftReady = ready;
    looked_ = true;
    SetActive(giftReadyGroup, ready);
    SetActive(giftNotReadyGroup, !ready);
    if (timerText != nullptr) timerText->Object().SetActive(!ready);
}

void GiftButton::ApplyTweenState() {
    if (giftReady) {
        // Both tweens scale the same object, so one is rewound before the other plays.
        idleTween_.Rewind();
        activeTween_.Play();
    } else {
        activeTween_.Rewind();
        idleTween_.Play();
    }
}

}  // namespace sinkhole
