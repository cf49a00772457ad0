// ScreenReport.cpp: the settings button and popup as a player's screen shows them.
#include "bot/ScreenReport.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/GameObject.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/MainScreen.h"
#include "screens/popups/PopupSetting.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Adds the settings button's centre to the report as an x, y pair while the button is active and a
// widget system exists for its world, and otherwise leaves that entry out.
void AddScreenToReport(nlohmann::json& report) {
    const MainScreen* main = MainScreen::Instance();
    if (main != nullptr && main->settingButton != nullptr && main->settingButton->Object().ActiveInHierarchy()) {
        QFButton& button = *main->settingButton;
        if (ui::WidgetSystem* widgets = ui::WidgetSystem::Of(button.Object().GetWorld())) {
            const glm::vec2 centre = widgets->ScreenCentre(button);
            report["settings_button"] = {centre.x, centre.y};
        }
    }
    // Written in either case; the popup counts as open as soon as an instance of it exists.
    report["settings_open"] = PopupSetting::Instance() != nullptr;
}

}  // namespace sinkhole
