// GiftFlight.h: a gift copy that swells, shrinks and flies along the overlay's curves to its target.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/runtime/Component.h"

namespace sinkhole {

class EffectOverlay;
namespace ui {
class RectTransform;
}

// Its timeline: 0.5 s still; scale 1 -> 1.3 in 0.5 s (OutBack); 1.3 -> 0.7 in 0.7 s (OutQuad). From
// 0.9 s to 1.7 s it moves from its start to the target, each axis by its own curve of the overlay. On
// landing it leaves the overlay's burst at its place, runs the completion and is destroyed.
class GiftFlight final : public Component {
public:
    static constexpr float kSeconds = 1.7f;
    static constexpr float kMoveStart = 0.9f;
    static constexpr float kMoveSeconds = 0.8f;

    void Fly(EffectOverlay& overlay, glm::vec2 from, glm::vec2 to, std::function<void()> onComplete);
    bool Flying() const { return flying_; }
    glm::vec2 Position() const { return position_; }
    float Scale() const { return scale_; }

    void OnFrame(double dt) override;

private:
    void Place();
    void Land();

    EffectOverlay* overlay_ = nullptr;
    ui::RectTransform* rect_ = nullptr;
    std::function<void()> onComplete_;
    glm::vec2 from_{0.0f};
    glm::vec2 to_{0.0f};
    glm::vec2 position_{0.0f};
    float scale_ = 1.0f;
    float elapsed_ = 0.0f;
    bool flying_ = false;
};

}  // namespace sinkhole
