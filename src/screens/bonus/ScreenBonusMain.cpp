// ScreenBonusMain.cpp: the bonus screen's two forms, its countdown, the creature count and time up.
#include "screens/bonus/ScreenBonusMain.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "feedback/AudioAssistant.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "uikit/UiTweens.h"

namespace sinkhole {

namespace {
// Runs the bonus stage's screen in one of two forms: a preview, which just shows its group, or the
// main form with timer and creature count. Show stores the choice and SetUp applies it, starting
// the countdown routine for the main form. The routine shows the seconds and pulses the timer near
// the end, while OnFrame plays the shake that a pulse begins. IncrementMobCount and TimeUp are
// static and act on the current instance, doing nothing when there is none.
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kRed{1.0f, 0.25f, 0.25f, 1.0f};

void SetActive(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
}  // namespace

ScreenBonusMain::ScreenBonusMain() {
    openSound = TypeSound::OpenPopup;
    closeSound = TypeSound::ClosePopup;
}

ScreenBonusMain* ScreenBonusMain::Show(bool preview) {
    return Panel::Show([preview](ScreenBonusMain& screen) { screen.preview = preview; });
}

void ScreenBonusMain::IncrementMobCount() {
    ScreenBonusMain* screen = Instance();
    if (screen == nullptr) return;
    ++screen->mobCount;
    if (screen->mobCountText != nullptr)
        screen->mobCountText->SetText("x" + std::to_string(screen->mobCount));
    screen->PulseBadge();
}

void ScreenBonusMain::TimeUp() {
    if (ScreenBonusMain* screen = Instance()) screen->AlertTimeUp();
}

void ScreenBonusMain::OnAppear() {
    // Opened by id (going back through the screen stack): take the class's own way in.
    if (Instance() != this) {
        // Passes this object's own preview flag on, so the screen comes back in the same form.
        Show(preview);
        return;
    }
    UIPanel::OnAppear();
    SetUp();
}

void ScreenBonusMain::SetUp() {
    // Ends an earlier countdown first; otherwise reopening the screen would leave two routines
    // writing to one timer.
    StopAllRoutines();
    shakeLeft_ = 0.0;
    SetActive(timeupText, false);
    // Returns before the counters and the routine, so a preview neither counts nor beeps.
    if (preview) {
        SetActive(previewGroup, true);
        SetActive(mainGroup, false);
        return;
    }
    SetActive(previewGroup, false);
    SetActive(mainGroup, true);
    if (timerFill != nullptr) timerFill->SetFillAmount(0.0f);
    mobCount = 0;
    beeps_ = 0;
    if (mobCountText != nullptr) mobCountText->SetText("x0");
    if (timerText != nullptr) {
        timerText->colour = kWhite;
        timerText->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    StartRoutine(CountDownRoutine());
}

// Pads the seconds, so 7 reads "0:07". The fill is the share of time gone: zero at the start, half
// when half the seconds remain.
void ScreenBonusMain::ShowTime(int seconds) {
    shown_ = seconds;
    char text[16];
    std::snprintf(text, sizeof text, "0:%02d", seconds);
    if (timerText != nullptr) timerText->SetText(text);
    if (timerFill != nullptr)
        timerFill->SetFillAmount(static_cast<float>(kSeconds - seconds) / static_cast<float>(kSeconds));
}

void ScreenBonusMain::PulseTimer() {
    if (timerText == nullptr) return;
    Transform& t = timerText->GetTransform();
    // The previous pulse is stopped and the scale reset, so each pulse grows from 1 and not from
    // wherever the last one had got to.
    KillTweens(GetWorld(), &t);
    t.SetLocalScale(glm::vec3(1.0f));
    // A shake may have left the text off its place, so it returns to rest before the next one
    // starts.
    t.SetLocalPosition(glm::vec3(0.0f));
    timerRest_ = glm::vec3(0.0f);
    UiTween how;
    how.target = &t;
    // The tween's functions hold a reference to the transform, so it is given the screen's
    // lifetime to watch.
    how.owner = lifetime_.Watch();
    how.duration = kTimerPulseSeconds;
    how.ease = tween::EasingType::OutBack;
    TweenVec3(
        GetWorld(), [&t] { return t.LocalScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); },
        glm::vec3(kTimerPulseScale), how);
    // The text stays red after the pulse; SetUp turns it white again.
    timerText->colour = kRed;
    shakeLeft_ = kShakeSeconds;
}

void ScreenBonusMain::PulseBadge() {
    if (mobCountGameObject == nullptr) return;
    Transform& t = mobCountGameObject->GetTransform();
    KillTweens(GetWorld(), &t);
    t.SetLocalScale(glm::vec3(1.0f));
    UiTween how;
    how.target = &t;
    how.owner = lifetime_.Watch();
    how.duration = kBadgePulseSeconds;
    how.ease = scaleCurve.Setting();
    TweenVec3(
        GetWorld(), [&t] { return t.LocalScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); },
        glm::vec3(kBadgePulseScale), how);
}

void ScreenBonusMain::OnFrame(double dt) {
    if (shakeLeft_ <= 0.0 || timerText == nullptr) return;
    shakeLeft_ -= dt;
    // Shakes about its rest point, fading out over the shake.
    const float fade = static_cast<float>(std::max(shakeLeft_, 0.0) / kShakeSeconds);
    const glm::vec3 jitter(shake_.Range(-1.0f, 1.0f), shake_.Range(-1.0f, 1.0f), 0.0f);
    timerText->GetTransform().SetLocalPosition(timerRest_ + jitter * kShakeStrength * fade);
}

Routine ScreenBonusMain::CountDownRoutine() {
    int i = kSeconds;
    while (true) {
        ShowTime(i);
        if (i <= kBeepFrom) {
            AudioAssistant::Shot(TypeSound::BEEP);
            ++beeps_;
            PulseTimer();
        }
        // Lowered before the wait, so the last number shown is 1, it stays for its full second,
        // and zero is not displayed.
        --i;
        co_await WaitSeconds{1.0};
        if (i <= 0) {
            AudioAssistant::Shot(TypeSound::TINGTING);
            co_return;
        }
    }
}

void ScreenBonusMain::AlertTimeUp() {
    SetActive(previewGroup, false);
    SetActive(mainGroup, false);
    AudioAssistant::Shot(TypeSound::TINGTING);
    SetActive(timeupText, true);
    // Stops the countdown here, so its own closing sound cannot follow the one just played.
    StopAllRoutines();
    shakeLeft_ = 0.0;
}

void ScreenBonusMain::OnDisappear() {
    // Stopped before the base class's part, so no countdown or shake carries on behind a closed
    // screen.
    StopAllRoutines();
    shakeLeft_ = 0.0;
    Panel::OnDisappear();
}

}  // namespace sinkhole
