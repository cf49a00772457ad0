// PopupGift.h: the ten-minute gift: its countdown while it is not ready, then money for free or, more, for
// a rewarded advertisement.
#pragma once

#include "platform/core/Lifetime.h"
#include "platform/reactive/SubscriptionBag.h"
#include "platform/time/DelayedCalls.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Label;
class RectTransform;
}  // namespace ui
class QFButton;

// Shows the game manager's gift timer. Once ready it offers a sixth of the level's income with an
// advertisement (without one for a new player's first gift), and a tenth for free from 5 s later. A payout
// flies as a coin storm into the counter, restarts the timer and closes the popup 1.3 s later; a payout
// runs at most once per claim, whatever the advertisement reports.
class PopupGift final : public Panel<PopupGift, UiPanelType::PopupGift> {
public:
    static constexpr const char* kClaimInterPlacement = "ClaimGift";
    static constexpr const char* kAdsPlacement = "ClaimAdsGift";
    static constexpr const char* kCloseInterPlacement = "CloseGift";
    static constexpr double kFreeClaimDelay = 5.0;  // real seconds
    static constexpr double kCloseDelay = 1.3;  // real seconds
    static constexpr int kGiftSeconds = 600;

    QFButton* CloseButton = nullptr;
    QFButton* ClaimButton = nullptr;  // the free claim
    QFButton* ClaimAdsButton = nullptr;  // the claim with an advertisement
    GameObject* giftReadyGroup = nullptr;
    GameObject* giftNotReadyGroup = nullptr;
    ui::Label* giftTimerText = nullptr;
    ui::RectTransform* moneySpawnTransform = nullptr;  // where the coins start
    GameObject* adsIcon = nullptr;
    ui::Label* moneyText = nullptr;

    static PopupGift* Show() { return Panel::Show(); }

    void OnAppear() override;
    void OnDisappear() override;
    void Close() override;

    void Claim();
    void ClaimAds();
    bool RewardReceived() const { return rewardReceived_; }
    bool FreeClaimPending() const;

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
    void GiftReady(bool ready);
    void OnAdsWatched();
    void Pay(double money);
    double Income() const;
    void CancelPending();

    SubscriptionBag subscriptions_;
    DelayedCallHandle revealFreeClaim_;
    DelayedCallHandle closeLater_;
    Lifetime lifetime_;
    bool rewardReceived_ = false;
    bool adClaimPending_ = false;  // an advertisement was asked for and has not paid yet
};

}  // namespace sinkhole
