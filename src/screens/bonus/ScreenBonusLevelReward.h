// ScreenBonusLevelReward.h: the screen that closes a bonus level: its money reward, claimed plain or three
// times over.
#pragma once

#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;
class RuntimeData;
namespace ui {
class Label;
}

// Opened when the last of the bonus map's end-of-level props is swallowed. The reward is worth
// 30 - mobsCount creatures (mobsCount of the stage in play), each a 300th of the next level's income.
// Claim pays it, the advertisement button three times it (granted at once: no advertisement plays), and
// either ends the bonus level once, logging "end_level_bonus" with the saved level.
class ScreenBonusLevelReward final
    : public Panel<ScreenBonusLevelReward, UiPanelType::ScreenBonusLevelReward> {
public:
    static constexpr int kCreatureWorth = 30;  // the reward counts 30 - mobsCount creatures
    static constexpr double kIncomeShare = 300.0;  // one creature: the next level's income over this
    static constexpr double kAdsFactor = 3.0;

    QFButton* claim = nullptr;
    QFButton* claimAds = nullptr;
    ui::Label* monsterClaimed = nullptr;
    ui::Label* moneyText = nullptr;
    ui::Label* claimText = nullptr;
    int monsterCount = 0;
    double moneyClaim = 0.0;

    ScreenBonusLevelReward();

    static void Unshow() { UnShow(); }
    // The reward for a stage of `mobsCount` creatures before a level of that income.
    static double RewardFor(int mobsCount, double nextLevelIncome);

    void OnAppear() override;
    void Claim();
    void ClaimAds();
    bool Claimed() const { return claimed_; }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    int StageMobsCount() const;
    RuntimeData* Runtime() const;
    void Pay(double amount);
    void NextLevel();

    bool claimed_ = false;
};

}  // namespace sinkhole
