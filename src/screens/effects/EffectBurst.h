// EffectBurst.h: the burst where a gift lands: its child sparks fly apart, shrink and fade.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

namespace ui {
class CanvasGroup;
}

// Plays once each time its object is switched on; whoever made it destroys it.
class EffectBurst final : public Component {
public:
    float seconds = 0.8f;
    float radius = 170.0f;  // reference units the sparks travel

    float Progress() const { return seconds > 0.0f ? elapsed_ / seconds : 1.0f; }

    void OnEnable() override;
    void OnFrame(double dt) override;

private:
    void Place();

    ui::CanvasGroup* group_ = nullptr;
    float elapsed_ = 0.0f;
};

}  // namespace sinkhole
