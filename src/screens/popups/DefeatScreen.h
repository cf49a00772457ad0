// DefeatScreen.h: the screen of a lost level with a consolation reward, a retry and a skip button.
#pragma once

#include <cstdint>

#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Label;
}
class QFButton;

// A level cannot be lost, so nothing in the game opens this screen. Each showing grants the reward
// (saved level x 25 + 50) again; it is added to the money the game plays with, so the next credit or
// save keeps it.
class DefeatScreen final : public Panel<DefeatScreen, UiPanelType::DefeatScreen> {
public:
    QFButton* retryButton = nullptr;
    QFButton* skipLevelButton = nullptr;
    ui::Label* rewardLb = nullptr;
    std::int32_t rewardGold = 0;

    static std::int32_t RewardForLevel(int savedLevel);

    void OnAppear() override;
    // Has no effect: there is no lost level to play again.
    void Retry();
    // With advertisements disabled the saved level goes up by one; otherwise nothing happens.
    void SkipLevel();
    void OnCompleteAds();

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
};

}  // namespace sinkhole
