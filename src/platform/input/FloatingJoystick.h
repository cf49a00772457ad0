// FloatingJoystick.h: the on-screen stick: it appears where a press goes down and reads the drag as a direction.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>

#include "platform/app/AppEvents.h"

namespace sinkhole {

class Canvas2D;

class FloatingJoystick {
public:
    struct Settings {
        float radiusFraction = 0.12f;  // knob travel, as a share of the content width
        float deadZone = 0.12f;        // share of the travel that reads as no input
    };

    FloatingJoystick() = default;
    explicit FloatingJoystick(Settings settings) : settings_(settings) {}

    // Presses that start where this says true (a UI button) never take the stick.
    void SetBlocker(std::function<bool(float x, float y)> blocker) { blocker_ = std::move(blocker); }

    // Reads one frame: pointer presses move the stick; with no press, keys and the controller's stick steer.
    void Feed(const InputFrame& input);
    // Lets go of any press (for example when the game takes control away).
    void Release();

    // Direction in [-1, 1] on each axis, x to the right and y up the screen; 0 inside the dead zone.
    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    glm::vec2 Value() const { return value_; }
    bool Pressed() const { return pointerId_ != kNoPointer; }

    // Base and knob where the press is, in content pixels; nothing when not pressed.
    void Draw(Canvas2D& canvas) const;

private:
    static constexpr std::int64_t kNoPointer = INT64_MIN;
    glm::vec2 ApplyDeadZone(glm::vec2 raw) const;

    Settings settings_;
    std::function<bool(float, float)> blocker_;
    std::int64_t pointerId_ = kNoPointer;
    glm::vec2 origin_{0};
    glm::vec2 knob_{0};
    float radius_ = 64;
    glm::vec2 value_{0};
};

}  // namespace sinkhole
