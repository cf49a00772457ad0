// ScreenBonusMain.h: the bonus level's screen: a caption while the camera previews the bonus map, then the
// stage's 0:30 countdown, the count of creatures swallowed and the time-up banner.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Lifetime.h"
#include "platform/time/Random.h"
#include "uikit/AnimSettings.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Image;
class Label;
}  // namespace ui

// Show(true) while the bonus map is previewed; Show(false) when the stage starts: the countdown shows
// 0:30 down to 0:01 (one step a second, game time, in step with the stage), beeps and pulses red at 0:03,
// 0:02 and 0:01 and tings a second after 0:01. IncrementMobCount and TimeUp reach the showing screen and
// do nothing when none shows. Time up hides both groups, shows the banner and stops the countdown where it
// is.
class ScreenBonusMain final : public Panel<ScreenBonusMain, UiPanelType::ScreenBonusMain> {
public:
    static constexpr int kSeconds = 30;
    static constexpr int kBeepFrom = 3;
    static constexpr float kTimerPulseScale = 1.1f;
    static constexpr float kTimerPulseSeconds = 0.6f;
    static constexpr double kShakeSeconds = 0.7;
    static constexpr float kShakeStrength = 10.0f;
    static constexpr float kBadgePulseScale = 1.4f;
    static constexpr float kBadgePulseSeconds = 0.7f;

    GameObject* timeupText = nullptr;
    ui::Image* timerFill = nullptr;
    ui::Label* timerText = nullptr;
    ui::Label* mobCountText = nullptr;
    GameObject* mobCountGameObject = nullptr;
    GameObject* previewGroup = nullptr;
    GameObject* mainGroup = nullptr;
    AnimEase scaleCurve;  // the badge pulse's easing
    int mobCount = 0;
    bool preview = false;

    ScreenBonusMain();

    static ScreenBonusMain* Show(bool preview);
    static void IncrementMobCount();
    static void TimeUp();

    void OnAppear() override;
    void OnDisappear() override;
    void OnFrame(double dt) override;
    void AlertTimeUp();
    // The time the countdown shows now, in whole seconds.
    int SecondsShown() const { return shown_; }
    int Beeps() const { return beeps_; }

private:
    void SetUp();
    void ShowTime(int seconds);
    void PulseTimer();
    void PulseBadge();
    Routine CountDownRoutine();

    int shown_ = kSeconds;
    int beeps_ = 0;
    double shakeLeft_ = 0.0;
    glm::vec3 timerRest_{0.0f};
    Random shake_{0x5ea4e};
    Lifetime lifetime_;
};

}  // namespace sinkhole
