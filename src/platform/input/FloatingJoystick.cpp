// FloatingJoystick.cpp: pointer tracking, dead zone and rescaling, keyboard and controller fallback, drawing.
#include "platform/input/FloatingJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/app/DrawContext.h"

namespace sinkhole {

glm::vec2 FloatingJoystick::ApplyDeadZone(glm::vec2 raw) const {
    const float length = std::sqrt(raw.x * raw.x + raw.y * raw.y);
    if (length <= settings_.deadZone || length == 0) return {0, 0};
    const float clamped = std::min(length, 1.0f);
    // Rescale so the stick reads from 0 at the dead zone's edge to 1 at full travel.
    const float scaled = (clamped - settings_.deadZone) / (1 - settings_.deadZone);
    return raw / length * scaled;
}

void FloatingJoystick::Feed(const InputFrame& input) {
    radius_ = std::max(8.0f, input.contentWidth * settings_.radiusFraction);
    for (const PointerEvent& p : input.pointers) {
        const glm::vec2 at{p.x, p.y};
        switch (p.phase) {
            case PointerPhase::Down:
                if (pointerId_ == kNoPointer && !(blocker_ && blocker_(p.x, p.y))) {
                    pointerId_ = p.id;
                    origin_ = knob_ = at;
                }
                break;
            case PointerPhase::Move:
                if (p.id == pointerId_) knob_ = at;
                break;
            case PointerPhase::Up:
                if (p.id == pointerId_) Release();
                break;
        }
    }
    if (Pressed()) {
        glm::vec2 offset = knob_ - origin_;
        const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        if (length > radius_) {
            // The base follows a finger that drags past the rim, so turning back responds at once.
            origin_ = knob_ - offset / length * radius_;
            offset = knob_ - origin_;
        }
        value_ = ApplyDeadZone(glm::vec2(offset.x, -offset.y) / radius_);
        return;
    }
    glm::vec2 raw{static_cast<float>(input.keys.right) - static_cast<float>(input.keys.left) + input.stickX,
                  static_cast<float>(input.keys.up) - static_cast<float>(input.keys.down) + input.stickY};
    const float length = std::sqrt(raw.x * raw.x + raw.y * raw.y);
    if (length > 1) raw /= length;
    value_ = ApplyDeadZone(raw);
}

void FloatingJoystick::Release() {
    pointerId_ = kNoPointer;
    value_ = {0, 0};
}

void FloatingJoystick::Draw(Canvas2D& canvas) const {
    if (!Pressed()) return;
    canvas.FillEllipse(origin_, glm::vec2(radius_ * 1.18f), {0.0f, 0.0f, 0.0f, 0.18f});
    canvas.FillEllipse(origin_, glm::vec2(radius_), {1.0f, 1.0f, 1.0f, 0.28f});
    const glm::vec2 knob = knob_;  // always within the rim: the base follows a finger that drags past it
    canvas.FillEllipse(knob, glm::vec2(radius_ * 0.45f), {0.15f, 0.15f, 0.2f, 0.35f});
    canvas.FillEllipse(knob, glm::vec2(radius_ * 0.4f), {1.0f, 1.0f, 1.0f, 0.9f});
}

}  // namespace sinkhole
