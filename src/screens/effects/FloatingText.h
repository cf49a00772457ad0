// FloatingText.h: a pooled "+amount" that rises from a world point above the hole while it fades out.
#pragma once

#include <glm/vec3.hpp>

#include "platform/runtime/Component.h"

namespace sinkhole {

class EffectOverlay;
namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui

// Follows its world point on the canvas through the overlay's camera view every frame it plays; with
// no view, or behind the camera, it is not drawn.
class FloatingText final : public Component {
public:
    static constexpr float kSeconds = 1.0f;
    static constexpr float kRisePerScale = 2.0f;

    // Starts at `world` and rises kRisePerScale x scaleFactor.x units in kSeconds.
    void Play(EffectOverlay& overlay, glm::vec3 world, glm::vec3 scaleFactor);
    bool Playing() const { return playing_; }
    glm::vec3 WorldPosition() const { return position_; }
    glm::vec3 ScaleFactor() const { return scaleFactor_; }
    float Opacity() const { return opacity_; }

    void OnFrame(double dt) override;

private:
    void Show();

    EffectOverlay* overlay_ = nullptr;
    ui::RectTransform* rect_ = nullptr;
    ui::CanvasGroup* group_ = nullptr;
    glm::vec3 start_{0.0f};
    glm::vec3 position_{0.0f};
    glm::vec3 scaleFactor_{1.0f};
    float elapsed_ = 0.0f;
    float opacity_ = 1.0f;
    bool playing_ = false;
};

}  // namespace sinkhole
