// PopupNotification.cpp: filling the message and closing after its time.
#include "screens/popups/PopupNotification.h"

#include <cmath>

#include "platform/runtime/World.h"
#include "platform/ui/Label.h"

namespace sinkhole {

PopupNotification* PopupNotification::Show(std::string message, float duration) {
    return Panel::Show([&](PopupNotification& popup) {
        popup.message_ = std::move(message);
        popup.duration_ = std::isfinite(duration) && duration > 0.0f ? duration : 0.0;
    });
}

void PopupNotification::OnAppear() {
    UIPanel::OnAppear();
    if (txtMessage != nullptr) txtMessage->SetText(message_);
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "PopupNotification";
    // Each opening gets its own time: an earlier opening's close must not cut this one short.
    GetWorld().Delayed().Cancel(closeCall_);
    closeCall_ = GetWorld().Delayed().After(
        duration_, [this] { Close(); }, options);
}

}  // namespace sinkhole
