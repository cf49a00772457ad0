// BaseAdsButton.cpp: the advertisement buttons' states, timer, animations and rewards.
#include "screens/BaseAdsButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "level/BuffController.h"
#include "platform/log/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "screens/PlayLoopLinks.h"
#include "screens/RewardedAds.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {
constexpr float kIdlePulse = 0.05f;
constexpr float kIdleHz = 1.2f;
constexpr float kActiveWobbleDegrees = 4.0f;
constexpr float kActiveHz = 2.5f;
constexpr float kTwoPi = 6.2831853f;

float EaseOutBack(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}
}  // namespace

std::string BaseAdsButton::FormatTime(int seconds) {
    seconds = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void BaseAdsButton::OnCreate() {
    if (thisButton == nullptr) thisButton = GetComponent<QFButton>();
    if (thisButton != nullptr) thisButton->AddListener([this] { OnButtonClick(); }, this);
    if (adsIcon != nullptr) adsIcon->SetActive(true);
    isInitializing = false;
}

void BaseAdsButton::OnEnable() {
    isInitializing = false;
    Subscribe();
}

void BaseAdsButton::OnDisable() {
    checkBuffStatusObservable_.Dispose();
}

void BaseAdsButton::Subscribe() {
    checkBuffStatusObservable_.Dispose();
    const PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
    RuntimeData* runtime = links != nullptr ? links->Runtime() : nullptr;
    if (runtime == nullptr) return;
    checkBuffStatusObservable_ = Counter(*runtime).Subscribe([this](const int& t) { CheckBuffStatus(t); });
}

void BaseAdsButton::CheckBuffStatus(int t) {
    if (isInitializing) return;
    if (t >= 1) {
        if (timerText != nullptr) timerText->SetText(FormatTime(t));
        if (!buffIsActive) {
            buffIsActive = true;
            if (thisButton != nullptr) thisButton->interactable = false;
            if (adsIcon != nullptr) adsIcon->SetActive(false);
            ShowTimer(true);
        }
    } else {
        if (buffIsActive) {
            buffIsActive = false;
            if (thisButton != nullptr) thisButton->interactable = true;
            if (adsIcon != nullptr) adsIcon->SetActive(true);
            ShowTimer(false);
            if (timerText != nullptr) timerText->SetText(FormatTime(0));
        }
    }
}

void BaseAdsButton::ShowTimer(bool show) {
    timerShown_ = show;
    if (timerRectTransform == nullptr) return;
    if (show) timerRectTransform->Object().SetActive(true);
    const Transform* parent = timerRectTransform->GetTransform().Parent();
    const auto* box = parent != nullptr ? parent->Object().GetComponent<ui::RectTransform>() : nullptr;
    timerFrom_ = timerRectTransform->AnchoredPosition().y;
    timerTo_ = show ? 0.0f : (box != nullptr ? box->Size().y : 0.0f);
    timerAge_ = 0.0;
}

void BaseAdsButton::AnimateDisplay() {
    if (!checkBuffStatusObservable_.Active()) Subscribe();
    isInitializing = true;
    entrance_ = 0.0;
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void BaseAdsButton::CleanUp() {
    checkBuffStatusObservable_.Dispose();
    entrance_ = -1.0;
    isInitializing = false;
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void BaseAdsButton::OnFrame(double dt) {
    if (!placementSet_) {
        // The placement is set on the first frame after the button is made.
        adsPlacement = Placement();
        placementSet_ = true;
    }
    clock_ += dt;
    if (timerAge_ >= 0.0 && timerRectTransform != nullptr) {
        timerAge_ += dt;
        const float t = std::min(static_cast<float>(timerAge_ / kTimerSlideSeconds), 1.0f);
        glm::vec2 p = timerRectTransform->AnchoredPosition();
        p.y = timerFrom_ + (timerTo_ - timerFrom_) * t;
        timerRectTransform->SetAnchoredPosition(p);
        if (t >= 1.0f) {
            timerAge_ = -1.0;
            // Slid away: out of sight until the next buff.
            if (!timerShown_) timerRectTransform->Object().SetActive(false);
        }
    }
    if (entrance_ >= 0.0) {
        entrance_ += dt;
        const float t = std::min(static_cast<float>(entrance_ / kEntranceSeconds), 1.0f);
        GetTransform().SetLocalScale(glm::vec3(EaseOutBack(t)));
        if (t >= 1.0f) {
            entrance_ = -1.0;
            isInitializing = false;
        }
        return;
    }
    if (!checkBuffStatusObservable_.Active()) return;  // cleaned up: at rest
    const float phase = static_cast<float>(clock_);
    if (buffIsActive) {
        GetTransform().SetLocalScale(glm::vec3(1.0f));
        const float angle = glm::radians(kActiveWobbleDegrees) * std::sin(phase * kActiveHz * kTwoPi);
        GetTransform().SetLocalRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    } else {
        GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        GetTransform().SetLocalScale(glm::vec3(1.0f + kIdlePulse * std::sin(phase * kIdleHz * kTwoPi)));
    }
}

void BaseAdsButton::OnButtonClick() {
    AudioAssistant::Shot(TypeSound::Button);
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    if (GameManager::AdsShowing()) return;
    const std::string placement = adsPlacement.empty() ? std::string(Placement()) : adsPlacement;
    log::Info("ads", "rewarded placement ", placement);
    const LifetimeWatch alive = lifetime_.Watch();
    ShowRewardedAds(
        GetWorld(), placement,
        [this, alive] {
            if (alive.Alive()) OnAdsWatched();
        },
        &GameManager::OnAdsShow, &GameManager::OnAdsUnShow, alive);
}

void BaseAdsButton::OnAdsWatched() {
    if (BuffController* buffs = GetWorld().GetService<BuffController>()) Grant(*buffs);
    log::Info("ads", "onadswatched");
}

ObservableValue<int>& SpeedAdsButton::Counter(RuntimeData& runtime) const {
    return runtime.SpeedBuffCounter;
}
void SpeedAdsButton::Grant(BuffController& buffs) {
    buffs.ActiveSpeedBuff();
}
ObservableValue<int>& ScaleAdsButton::Counter(RuntimeData& runtime) const {
    return runtime.ScaleBuffCounter;
}
void ScaleAdsButton::Grant(BuffController& buffs) {
    buffs.ActiveScaleBuff();
}
ObservableValue<int>& CapacityAdsButton::Counter(RuntimeData& runtime) const {
    return runtime.CapacityBuffCounter;
}
void CapacityAdsButton::Grant(BuffController& buffs) {
    buffs.ActiveCapacityBuff();
}
ObservableValue<int>& MoneyAdsButton::Counter(RuntimeData& runtime) const {
    return runtime.SellingBuffCounter;
}
void MoneyAdsButton::Grant(BuffController& buffs) {
    buffs.ActiveSellingBuff();
}

}  // namespace sinkhole
