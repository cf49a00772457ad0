// PopupOfflineReward.h: money for the time away, offered by the first level load of a launch: claimed
// as it is, or doubled by a rewarded advertisement.
#pragma once

#include "platform/core/Lifetime.h"
#include "platform/time/DelayedCalls.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Label;
class RectTransform;
}  // namespace ui
class QFButton;

// The reward is the saved level's income times the hours away / 32, with no upper limit. One claim pays
// once (the advertisement's reward reported twice pays once): a coin storm into the counter, and the
// popup closes 1.5 s later. Until then the game keeps the old log-out time, so leaving with the popup
// open offers it again next launch.
class PopupOfflineReward final : public Panel<PopupOfflineReward, UiPanelType::PopupOfflineReward> {
public:
    static constexpr const char* kAdsPlacement = "OfflineReward";
    static constexpr double kCloseDelay = 1.5;  // real seconds

    ui::Label* moneyText = nullptr;
    QFButton* claimButton = nullptr;
    QFButton* claimAdsButton = nullptr;
    ui::RectTransform* moneyFrom = nullptr;  // where the coins start

    static PopupOfflineReward* Show() { return Panel::Show(); }

    void OnAppear() override;
    void OnDisappear() override;

    void Claim();
    void ClaimAds();
    double Reward() const { return reward_; }
    bool Claimed() const { return claimed_; }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
    void OnAdsWatched();
    void Pay(double money);

    DelayedCallHandle closeLater_;
    Lifetime lifetime_;
    double reward_ = 0.0;
    bool claimed_ = false;
    bool adClaimPending_ = false;
};

}  // namespace sinkhole
