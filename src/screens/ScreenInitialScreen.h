// ScreenInitialScreen.h: the screen that waits after a level was set up; the first press starts play.
#pragma once

#include "uikit/UIPanel.h"

namespace sinkhole {

class ScreenInitialScreen final : public Panel<ScreenInitialScreen, UiPanelType::ScreenInitialScreen> {
public:
    static constexpr const char* kInterPlacement = "InitTutorialScreen";

    // The hint shown before a bonus level.
    GameObject* bonusLevelGuide = nullptr;

    // After a level was loaded: with the bonus hint after the bonus level's preview.
    static ScreenInitialScreen* Show(bool showGuideForBonusLevel);

    void OnAppear() override;

private:
    void Init(bool showGuideForBonusLevel);

    bool showGuideForBonusLevel_ = false;
};

}  // namespace sinkhole
