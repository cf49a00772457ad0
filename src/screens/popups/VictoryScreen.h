// VictoryScreen.h: the screen after a won level: one button that moves on to the next level.
#pragma once

#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;

// Opened when the last end-of-level prop is swallowed; closed by the level flow when the level ends.
// The continue button ends the level once per showing (a second tap before the screen is gone does
// nothing), logging "end_level", and then asks for the continue interstitial.
class VictoryScreen final : public Panel<VictoryScreen, UiPanelType::VictoryScreen> {
public:
    static constexpr const char* kContinuePlacement = "PressContinueButton";

    QFButton* nextLevelButton = nullptr;

    VictoryScreen();

    // Closes the screen if it is showing.
    static void Unshow() { UnShow(); }

    void OnAppear() override;
    // Logs "end_level" with the saved level and ends the level in play; after an even level the next one
    // is the bonus level.
    void NextLevel();
    void TryShowInterOnCloseButton();
    bool Continued() const { return continued_; }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    bool continued_ = false;
    bool interAsked_ = false;
};

}  // namespace sinkhole
