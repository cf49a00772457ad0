// OnTouchScreenBehavior.cpp: starting play on the first press.
#include "screens/OnTouchScreenBehavior.h"

#include "platform/runtime/World.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/PlayLoopLinks.h"
#include "uikit/GUIManager.h"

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
    // A popup over the screen (the offline reward) takes its own taps: a press made while it shows,
    // held on after it closed, never starts play either.
    const GUIManager* gui = GUIManager::Of(GetWorld());
    if (gui != nullptr && gui->GetTopPopup() != nullptr) {
        pressesSeen_ = widgets->PrimaryPresses();
        pressOnPopup_ = widgets->PrimaryPointerDown();
        return;
    }
    if (pressOnPopup_) {
        pressOnPopup_ = widgets->PrimaryPointerDown();
        pressesSeen_ = widgets->PrimaryPresses();
        if (pressOnPopup_) return;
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
