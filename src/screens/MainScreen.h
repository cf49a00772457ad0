// MainScreen.h: the screen shown while the player steers: level number and progress, the menu buttons and
// the three upgrade groups.
#pragma once

#include <array>

#include "platform/core/Lifetime.h"
#include "platform/reactive/ObservableValue.h"
#include "platform/reactive/Subscription.h"
#include "platform/reactive/SubscriptionBag.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Image;
class Label;
}  // namespace ui
class QFButton;

class MainScreen final : public Panel<MainScreen, UiPanelType::MainScreen> {
public:
    static constexpr int kSpeedGroup = 0;
    static constexpr int kScaleGroup = 1;
    static constexpr int kCapacityGroup = 2;

    ui::Image* levelProgressFill = nullptr;
    ui::Label* levelText = nullptr;
    QFButton* noAdsButton = nullptr;
    QFButton* giftButton = nullptr;
    QFButton* settingButton = nullptr;
    QFButton* shopButton = nullptr;
    QFButton* halloweenEventButton = nullptr;
    // The speed, scale and capacity upgrade groups, in that order.
    std::array<GameObject*, 3> upgradeButtonGroup{};
    // The badge on the seasonal event button.
    GameObject* notifyEventRewardGameObject = nullptr;

    void OnAppear() override;
    void OnDisappear() override;

    void NotifyEventReward();
    void UnnotifyEventReward();
    // Restarts the pulse of the seasonal event button.
    void NotifyTokenCollected();
    // The skin button: the button sound when online, else the no-internet popup.
    void ShowSkin();

    // Buff subscriptions held for level 1 (tests).
    std::size_t TrackedBuffs() const { return trackBuffFirstLevelObservables.Size(); }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
    void CheckOfferNoAds();
    void TrackFirstLevelBuff(int group, ObservableValue<int>& counter);
    void ShowAdsButtons(bool fromLevelTwo);
    void ShowNoAds();
    void ShowSetting();
    void ShowGift();
    void ShowShop();
    void OpenHalloweenEvent();

    SubscriptionBag disposables;
    SubscriptionBag trackBuffFirstLevelObservables;
    Subscription purchaseNoAds_;
    Lifetime lifetime_;
};

}  // namespace sinkhole
