// OnTouchScreenBehavior.cpp: starting play on the first press.
#include "screens/OnTouchScreenBehavior.h"

#include "platform/runtime/World.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/PlayLoopLinks.h"

namespace sinkhole {

void OnTouchScreenBehavior::OnEnable() {
    const ui::WidgetSystem* widgets = ui::WidgetSystem::Of(GetWorld());
    pressesKnown_ = widgets != nullptr;
    if (widgets != nullptr) pressesSeen_ = widgets->PrimaryPresses();
}

void OnTouchScreenBehavior::OnFrame(double /*dt*/) {
    if (load) return;
    const ui::WidgetSystem* widgets = ui::WidgetSystem::Of(GetWorld());
    if (widgets == nullptr) return;
    if (!pressesKnown_) {
        pressesSeen_ = widgets->PrimaryPresses();
        pressesKnown_ = true;
    }
    const bool tapped = widgets->PrimaryPresses() != pressesSeen_;
    if (!tapped && !widgets->PrimaryPointerDown()) return;
    load = true;
    if (PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld())) links->StartPlay();
}

void OnTouchScreenBehavior::OnDisable() {
    load = false;
}

}  // namespace sinkhole
