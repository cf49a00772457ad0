// BaseAdsButton.cpp: the advertisement buttons' states, timer, animations and rewards.
#include "screens/BaseAdsButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include <glm/gtc/quaternion.hpp>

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
#include "uikit/UiTweens.h"

namespace sinkhole {
namespace {
// Turns a countdown value into a button's look and an ad click into a reward. Values from the
// subscribed counter reach CheckBuffStatus, which switches buffIsActive, the timer box and the
// press state, then has PlayLook choose between two looping tweens. A click takes the other path:
// ShowRewardedAds, then OnAdsWatched, then the Grant of the concrete class. Those classes supply
// only the counter, the grant and the placement. PrepareTweens must have run before a look can
// move, and isInitializing shuts counter values out during the entrance.
constexpr float kIdlePulse = 0.05f;
constexpr float kIdleSeconds = 1.0f / 1.2f;  // one pulse
constexpr float kActiveWobbleDegrees = 4.0f;
constexpr float kActiveSeconds = 1.0f / 2.5f;  // one wobble
constexpr float kTwoPi = 6.2831853f;
}  // namespace

// Negative input counts as zero, and minutes are not wrapped at the hour: 3725 seconds give
// "62:05". Even the largest int needs only 12 of the 16 bytes, terminator included.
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

// The tweens come before the subscription because CheckBuffStatus drives them. The flag is cleared
// first, or an entrance cut short would keep blocking counter values.
void BaseAdsButton::OnEnable() {
    PrepareTweens();  // on the first showing: the template's fields are bound by then
    isInitializing = false;
    Subscribe();
}

// Pausing leaves the scale and rotation where they stand; CleanUp is what returns the button to
// rest.
void BaseAdsButton::OnDisable() {
    checkBuffStatusObservable_.Dispose();
    idleAnimationTween.Pause();
    activeAnimationTween.Pause();
}

// The tweens are made with AutoKill(false), so finishing does not remove them. Their setters hold
// this component or its transform, so they must not outlive it.
void BaseAdsButton::OnDestroy() {
    for (tween::TweenHandle* handle :
         {&activeAnimationTween, &idleAnimationTween, &startAnimationTween, &timerTween_})
        handle->Kill();
}

void BaseAdsButton::PrepareTweens() {
    tween::TweenManager* tweens = TweensOf(GetWorld());
    // Without a tween manager prepared_ stays false and the handles stay empty, so a later
    // OnEnable or AnimateDisplay can try again.
    if (prepared_ || tweens == nullptr) return;
    prepared_ = true;
    Transform& self = GetTransform();
    const auto keep = [this](tween::TweenHandle handle) {
        // Filed under this component, not its object: the press animation's kills leave them alone.
        handle.AutoKill(false).Bind(this, lifetime_.Watch());
        // Held until a Restart, so preparing the tweens does not start them all at once on the
        // same transform.
        handle.Pause();
        return handle;
    };
    startAnimationTween = keep(tweens->FromTo(0.0f, 1.0f, kEntranceSeconds,
                                              std::function<void(const float&)>([&self](const float& s) {
                                                  self.SetLocalScale(glm::vec3(s));
                                              })));
    startAnimationTween.Ease(tween::EasingType::OutBack).OnComplete([this] { EntranceEnded(); });
    idleAnimationTween = keep(
        tweens->FromTo(0.0f, 1.0f, kIdleSeconds, std::function<void(const float&)>([&self](const float& phase) {
                           // A full sine turn: phase 0.25 gives scale 1.05, 0.75 gives 0.95, and
                           // both ends give 1. The loop therefore restarts without a jump, and a
                           // rewind lands on the normal size.
                           self.SetLocalScale(glm::vec3(1.0f + kIdlePulse * std::sin(phase * kTwoPi)));
                       })));
    idleAnimationTween.Ease(tween::EasingType::Linear).Loops(tween::kEndless, tween::LoopType::Restart);
    activeAnimationTween = keep(tweens->FromTo(
        0.0f, 1.0f, kActiveSeconds, std::function<void(const float&)>([&self](const float& phase) {
            // Swings to +4 degrees at phase 0.25 and -4 at 0.75, and is upright at both ends, so
            // looping and rewinding are seamless here too.
            const float angle = glm::radians(kActiveWobbleDegrees) * std::sin(phase * kTwoPi);
            self.SetLocalRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
        })));
    activeAnimationTween.Ease(tween::EasingType::Linear).Loops(tween::kEndless, tween::LoopType::Restart);
    if (timerRectTransform != nullptr) {
        timerTween_ = keep(tweens->FromTo(0.0f, 1.0f, kTimerSlideSeconds,
                                          std::function<void(const float&)>([this](const float& t) {
                                              // The ends are read on every step, not fixed at
                                              // creation, so one tween serves both directions.
                                              // From 80 to 0, t = 0.25 gives 60.
                                              SetTimerY(timerFrom_ + (timerTo_ - timerFrom_) * t);
                                          })));
        timerTween_.OnComplete([this] {
            // Slid away: out of sight until the next buff.
            if (!timerShown_ && timerRectTransform != nullptr) timerRectTransform->Object().SetActive(false);
        });
    }
}

void BaseAdsButton::Subscribe() {
    // Drops the earlier subscription first, even when no runtime data is found below, so the
    // button never listens twice or to an old counter.
    checkBuffStatusObservable_.Dispose();
    const PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
    RuntimeData* runtime = links != nullptr ? links->Runtime() : nullptr;
    if (runtime == nullptr) return;
    checkBuffStatusObservable_ = Counter(*runtime).Subscribe([this](const int& t) { CheckBuffStatus(t); });
}

// Acts on the change of state, not on each tick. With values 0, 30, 29, 0, the 30 switches the
// button to active, the 29 only rewrites the text and the last 0 switches it back. A value
// arriving during the entrance is dropped whole.
void BaseAdsButton::CheckBuffStatus(int t) {
    if (isInitializing) return;
    if (t >= 1) {
        if (timerText != nullptr) timerText->SetText(FormatTime(t));
        if (!buffIsActive) {
            buffIsActive = true;
            if (thisButton != nullptr) thisButton->interactable = false;
            if (adsIcon != nullptr) adsIcon->SetActive(false);
            ShowTimer(true);
            PlayLook();
        }
    } else {
        if (buffIsActive) {
            buffIsActive = false;
            if (thisButton != nullptr) thisButton->interactable = true;
            if (adsIcon != nullptr) adsIcon->SetActive(true);
            ShowTimer(false);
            if (timerText != nullptr) timerText->SetText(FormatTime(0));
        }
        // Runs for every value below 1, even without a change of state, so a button that has never
        // had a buff still gets its waiting pulse.
        PlayLook();
    }
}

void BaseAdsButton::PlayLook() {
    if (buffIsActive) {
        idleAnimationTween.Rewind();
        activeAnimationTween.Restart();
    } else {
        // A rewind, not a pause: the wobble writes rotation and the pulse writes scale, so a
        // wobble merely stopped would leave the button tilted under the pulse.
        activeAnimationTween.Rewind();
        idleAnimationTween.Restart();
    }
}

void BaseAdsButton::ShowTimer(bool show) {
    // Set before the tween restarts, because its completion reads this to decide whether to hide
    // the box.
    timerShown_ = show;
    if (timerRectTransform == nullptr) return;
    if (show) timerRectTransform->Object().SetActive(true);
    const Transform* parent = timerRectTransform->GetTransform().Parent();
    const auto* box = parent != nullptr ? parent->Object().GetComponent<ui::RectTransform>() : nullptr;
    // Starts from where the box is now, so reversing a slide halfway does not make it jump.
    timerFrom_ = timerRectTransform->AnchoredPosition().y;
    // Shown means offset 0; hidden means one parent height away, for example 80 for a parent 80
    // high. Without a parent rectangle the box goes to 0 and is simply switched off at the end.
    timerTo_ = show ? 0.0f : (box != nullptr ? box->Size().y : 0.0f);
    if (timerTween_) {
        timerTween_.Restart();
    } else {
        SetTimerY(timerTo_);  // no tweens in this world: straight to the end
        if (!show) timerRectTransform->Object().SetActive(false);
    }
}

void BaseAdsButton::SetTimerY(float y) {
    if (timerRectTransform == nullptr) return;
    glm::vec2 p = timerRectTransform->AnchoredPosition();
    p.y = y;
    timerRectTransform->SetAnchoredPosition(p);
}

void BaseAdsButton::AnimateDisplay() {
    PrepareTweens();
    if (!checkBuffStatusObservable_.Active()) Subscribe();
    isInitializing = true;
    // The pulse and the entrance both write the scale, so the loops must stop before the entrance
    // starts.
    idleAnimationTween.Rewind();
    activeAnimationTween.Rewind();
    if (startAnimationTween) {
        startAnimationTween.Restart();
    } else {
        // With no tween to complete, the entrance ends at once; otherwise isInitializing would
        // stay set and block the counter.
        EntranceEnded();
    }
}

void BaseAdsButton::EntranceEnded() {
    isInitializing = false;
    // The look of the state the button is in; the next counter change (every second while a buff runs)
    // brings the rest up to date.
    PlayLook();
}

void BaseAdsButton::CleanUp() {
    checkBuffStatusObservable_.Dispose();
    idleAnimationTween.Rewind();
    activeAnimationTween.Rewind();
    startAnimationTween.Rewind();
    // A rewound entrance does not reach EntranceEnded, so the flag has to be cleared here.
    isInitializing = false;
    // At rest for the next showing (a rewound entrance shows the button shrunk to nothing).
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void BaseAdsButton::OnFrame(double /*dt*/) {
    if (!placementSet_) {
        // The placement is set on the first frame after the button is made.
        adsPlacement = Placement();
        placementSet_ = true;
    }
}

void BaseAdsButton::OnButtonClick() {
    AudioAssistant::Shot(TypeSound::Button);
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    // The sound and haptic still answer the press while an advertisement is up, but no second one
    // is requested.
    if (GameManager::AdsShowing()) return;
    // A click before the first OnFrame finds adsPlacement unset and asks the concrete class
    // directly.
    const std::string placement = adsPlacement.empty() ? std::string(Placement()) : adsPlacement;
    log::Info("ads", "rewarded placement ", placement);
    // The button can be destroyed while the advertisement plays, so the callback checks this watch
    // before it touches the component.
    const LifetimeWatch alive = lifetime_.Watch();
    ShowRewardedAds(
        GetWorld(), placement,
        [this, alive] {
            if (alive.Alive()) OnAdsWatched();
        },
        &GameManager::OnAdsShow, &GameManager::OnAdsUnShow, alive);
}

void BaseAdsButton::OnAdsWatched() {
    // Without a BuffController service nothing is granted, though the log line is still written.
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
// The money button is tied to the selling buff, in its counter as well as its grant.
ObservableValue<int>& MoneyAdsButton::Counter(RuntimeData& runtime) const {
    return runtime.SellingBuffCounter;
}
void MoneyAdsButton::Grant(BuffController& buffs) {
    buffs.ActiveSellingBuff();
}

}  // namespace sinkhole
