// OnTouchScreenBehavior.cpp: starting play on the first press.
#include "ui/screens/OnTouchScreenBehavior.h"

#include "platform/runtime/World.h"
#include "platform/ui/WidgetSystem.h"
#include "ui/screens/PlayLoopLinks.h"

namespace sinkhole {

// Polls the pointer each frame until a press starts play, then idles until OnDisable clears the
// latch.
void OnTouchScreenBehavior::OnFrame(double /*dt*/) {
    if (load) return;
    const ui::WidgetSystem* widgets = ui::WidgetSystem::Of(GetWorld());
    if (widgets == nullptr || !widgets->PrimaryPointerDown()) return;
    // Set before the lookup, so a held pointer acts once, even when no links are found.
    load = true;
    if (PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld())) links->StartPlay();
}

void OnTouchScreenBehavior::OnDisable() {
    load = false;
}

}  // namespace sinkhole
