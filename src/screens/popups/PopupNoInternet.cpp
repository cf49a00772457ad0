// PopupNoInternet.cpp: the self-closing no-internet message.
#include "screens/popups/PopupNoInternet.h"

#include "platform/runtime/World.h"

namespace sinkhole {

void PopupNoInternet::OnAppear() {
    UIPanel::OnAppear();
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "PopupNoInternet";
    // Each opening gets its full time: an earlier opening's close must not cut this one short.
    GetWorld().Delayed().Cancel(closeCall_);
    closeCall_ = GetWorld().Delayed().After(
        kShowSeconds, [this] { Close(); }, options);
}

}  // namespace sinkhole
