// VictoryScreenHalloween.h: the screen after a won seasonal level: one button that moves on.
#pragma once

#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;
namespace ui {
class Label;
}

// Opened by the seasonal end-of-level props. The next-level button ends the level once per showing, logging
// "end_level_halloween", never into a bonus level, then asks for the continue interstitial.
class VictoryScreenHalloween final : public Panel<VictoryScreenHalloween, UiPanelType::VictoryScreenHalloween> {
public:
    static constexpr const char* kContinuePlacement = "PressContinueButton";

    QFButton* nextLevelButton = nullptr;
    ui::Label* earnedLb = nullptr;  // "+amount" credited in the level (optional)

    VictoryScreenHalloween();

    static void Unshow() { UnShow(); }

    void OnAppear() override;
    void NextLevel();
    void TryShowInterOnCloseButton();

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    bool continued_ = false;
    bool interAsked_ = false;
};

}  // namespace sinkhole
