// CanvasGroup.h: an opacity group: fades a widget and its children, and can make them unusable or unhittable.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole::ui {

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace sinkhole::ui
