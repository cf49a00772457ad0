// PopupNoInternet.h: the short message shown when something needs the network and there is none.
#pragma once

#include "uikit/UIPanel.h"

namespace sinkhole {

// Closes itself 3 s (game time) after each opening; opened again while it shows, it stays one panel
// and one more close is scheduled.
class PopupNoInternet final : public Panel<PopupNoInternet, UiPanelType::PopupNoInternet> {
public:
    static constexpr double kShowSeconds = 3.0;

    void OnAppear() override;
};

}  // namespace sinkhole
