// PopupNotification.h: a popup with one message that closes itself after a given time.
#pragma once

#include <string>

#include "platform/time/DelayedCalls.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Label;
}

class PopupNotification final : public Panel<PopupNotification, UiPanelType::PopupNotification> {
public:
    ui::Label* txtMessage = nullptr;

    // Shows `message` and closes after `duration` seconds of game time (at once for a negative or
    // non-finite duration) from this opening: an earlier opening's close is dropped.
    static PopupNotification* Show(std::string message, float duration);

    void OnAppear() override;

private:
    std::string message_;
    double duration_ = 0.0;
    DelayedCallHandle closeCall_;
};

}  // namespace sinkhole
