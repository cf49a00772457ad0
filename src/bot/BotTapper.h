// BotTapper.h: the autopilot's finger: presses and releases at screen points, one tap at a time.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

namespace sinkhole {

class GameObject;
struct InputFrame;

namespace ui {
class Button;
class WidgetSystem;
}  // namespace ui

// A tap is a press in one frame and the release at the same point in the next, then a pause so the
// interface can react (panels animate in and out) before the next tap.
class BotTapper {
public:
    static constexpr double kPauseSeconds = 0.4;
    static constexpr std::int64_t kFingerId = 0;
    static constexpr float kStillPixels = 0.5f;

    // Starts a tap at the point (content pixels) unless one is under way; false when busy.
    bool Tap(glm::vec2 at, double now);
    // Taps the centre of the button when a press there would reach it (nothing covers it, it is usable)
    // and it stands where it stood at the last call (not still sliding or growing in).
    bool TapButton(ui::WidgetSystem& widgets, ui::Button& button, double now);
    bool Busy(double now) const;
    // Writes this frame's part of the tap into the input.
    void Emit(InputFrame& input, double now);
    int Taps() const { return taps_; }

    // The first usable button on an active object of this name under `root` (itself included); no heap.
    static ui::Button* FindButton(GameObject& root, std::string_view name);

private:
    enum class Step { Idle, Press, Release };
    Step step_ = Step::Idle;
    glm::vec2 at_{0.0f};
    double readyAt_ = 0.0;
    int taps_ = 0;
    const ui::Button* aimed_ = nullptr;
    glm::vec2 aimedAt_{0.0f};
};

}  // namespace sinkhole
