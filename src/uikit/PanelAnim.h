// PanelAnim.h: a panel's optional animator: slides, fades or scales the panel (or its inner box) in and out,
// then hides it.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Lifetime.h"
#include "platform/runtime/Component.h"
#include "uikit/AnimSettings.h"

namespace sinkhole {

namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui
class UIPanel;

enum class AnimInType {
    None = 0,
    FromTop = 1,
    FromLeft = 2,
    FromRight = 3,
    FromBot = 4,
    FadeAlpha = 5,
    FromScale = 6
};
enum class AnimOutType {
    None = 0,
    ToTop = 1,
    ToLeft = 2,
    ToRight = 3,
    ToBot = 4,
    FadeAlpha = 5,
    ToScale = 6
};

// Distances are in reference units of the UI (the screen is 1080 x 1920 of them), y up.
// Where this differs from a plain reading of the settings:
//  - an appear kills (does not complete) the tweens still moving the panel, so an out-animation caught
//    by a quick re-show never hides the reopened panel;
//  - an appear also puts the panel root back at its rest position, so a slide-out followed by an
//    appear without animation shows the panel where it belongs;
//  - a FadeAlpha out-animation without an opacity group cannot hide the panel, so the panel hides it
//    at once (see HidesWhenOutEnds).
class PanelAnim : public Component {
public:
    AnimInType animIn = AnimInType::None;
    std::vector<std::function<void()>> animInCompletedEvent;
    float animInTime = 0.35f;
    float delayAnimIn = 0.0f;
    float initScale = 0.0f;
    bool separateAxisAnimIn = false;
    AnimEase animInEase;
    AnimEase animInXAxisEase;
    AnimEase animInYAxisEase;

    AnimOutType animOut = AnimOutType::None;
    std::vector<std::function<void()>> animOutCompletedEvent;
    float animOutTime = 0.35f;
    float targetScale = 0.0f;
    bool separateAxisAnimOut = false;
    AnimEase animOutEase;
    AnimEase animOutXAxisEase;
    AnimEase animOutYAxisEase;

    bool unscaleTime = false;
    // The inner box that slides or scales instead of the whole panel, and the group that fades it all.
    ui::RectTransform* popup = nullptr;
    ui::CanvasGroup* rootGraphic = nullptr;

    bool UsePopupAnim() const;
    // True when the out-animation ends by hiding the panel (so Close must not hide it at once).
    bool HidesWhenOutEnds() const;

    void Setup(UIPanel& target);
    void StartAnimIn();
    void StartAnimOut();
    virtual void OnAnimInComplete();
    virtual void OnAnimOutComplete();

    glm::vec3 InitLocalPosition() const { return initLocalPosition_; }
    void OnDestroy() override { lifetime_.End(); }

private:
    struct Offsets {
        float top, bottom, left, right;  // the slide distance d from each edge
    };
    Offsets PopupOffsets() const;
    void Fade(float from, float to, float duration, float delay, const tween::EaseSetting& ease,
              std::function<void()> done);
    void MoveAxis(Transform& t, int axis, float to, float duration, float delay,
                  const tween::EaseSetting& ease, std::function<void()> done);
    void ScaleAxis(Transform& t, int axis, float to, float duration, float delay,
                   const tween::EaseSetting& ease, std::function<void()> done);
    void ScaleAll(Transform& t, float to, float duration, float delay, const tween::EaseSetting& ease,
                  std::function<void()> done);
    Transform& RootTransform() const;
    glm::vec2 ScreenSize() const;

    UIPanel* target_ = nullptr;
    glm::vec3 initLocalPosition_{0.0f};
    glm::vec3 rootRestPosition_{0.0f};
    Lifetime lifetime_;
};

}  // namespace sinkhole
