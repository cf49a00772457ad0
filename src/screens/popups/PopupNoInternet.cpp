// PopupNoInternet.cpp: the self-closing no-internet message.
#include "screens/popups/PopupNoInternet.h"

#include "platform/runtime/World.h"

namespace sinkhole {

// Runs the base appearance steps, then schedules a close 3 s later; each appearance adds its own
// call and cancels none.
void PopupNoInternet::OnAppear() {
    UIPanel::OnAppear();
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "PopupNoInternet";
    GetWorld().Delayed().After(
        kShowSeconds, [this] { Close(); }, options);
}

}  // namespace sinkhole
