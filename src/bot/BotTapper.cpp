// BotTapper.cpp: taps as pointer events, and finding buttons in the interface tree.
#include "bot/BotTapper.h"

#include <cmath>

#include "platform/app/AppEvents.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetSystem.h"

namespace sinkhole {

bool BotTapper::Busy(double now) const {
    return step_ != Step::Idle || now < readyAt_;
}

bool BotTapper::Tap(glm::vec2 at, double now) {
    if (Busy(now)) return false;
    at_ = at;
    step_ = Step::Press;
    ++taps_;
    return true;
}

bool BotTapper::TapButton(ui::WidgetSystem& widgets, ui::Button& button, double now) {
    if (Busy(now) || !button.IsUsable()) return false;
    const glm::vec2 centre = widgets.ScreenCentre(button);
    if (widgets.ButtonAt(centre) != &button) return false;
    // A button still moving (its panel animating in) is tapped once it stood still for a frame, so the
    // press and the release land on the same spot of it.
    const bool still = &button == aimed_ && std::abs(centre.x - aimedAt_.x) < kStillPixels &&
                       std::abs(centre.y - aimedAt_.y) < kStillPixels;
    aimed_ = &button;
    aimedAt_ = centre;
    if (!still) return false;
    aimed_ = nullptr;
    return Tap(centre, now);
}

void BotTapper::Emit(InputFrame& input, double now) {
    switch (step_) {
        case Step::Idle:
            return;
        case Step::Press:
            input.pointers.push_back({PointerPhase::Down, kFingerId, at_.x, at_.y});
            step_ = Step::Release;
            return;
        case Step::Release:
            input.pointers.push_back({PointerPhase::Up, kFingerId, at_.x, at_.y});
            step_ = Step::Idle;
            readyAt_ = now + kPauseSeconds;
            return;
    }
}

ui::Button* BotTapper::FindButton(GameObject& root, std::string_view name) {
    if (root.Destroyed() || !root.ActiveInHierarchy()) return nullptr;
    if (root.Name() == name) {
        ui::Button* button = root.GetComponent<ui::Button>();
        if (button != nullptr && button->IsUsable()) return button;
    }
    for (Transform* child : root.GetTransform().Children()) {
        if (ui::Button* found = FindButton(child->Object(), name)) return found;
    }
    return nullptr;
}

}  // namespace sinkhole
