// MainScreenHalloween.h: the main screen of the seasonal mode: the normal one's level, progress, menu and
// upgrade groups, and the way back to the normal game.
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

// What it shows is the seasonal mode's (the runtime data is bound to it). The shop button opens the
// normal shop; the exit button takes the player back to the normal game.
class MainScreenHalloween final : public Panel<MainScreenHalloween, UiPanelType::MainScreenHalloween> {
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
    QFButton* exitHalloweenEventButton = nullptr;
    std::array<GameObject*, 3> upgradeButtonGroup{};
    GameObject* notifyEventRewardGameObject = nullptr;

    static MainScreenHalloween* Show() { return Panel::Show(); }
    static void UnShowIfShown() { UnShow(); }

    void OnAppear() override;
    void OnDisappear() override;

    void NotifyEventReward();
    void UnnotifyEventReward();
    void NotifyTokenCollected();
    void OpenHalloweenEvent();
    void ExitHalloweenMode();

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
    void CheckOfferNoAds();
    void TrackFirstLevelBuff(int group, ObservableValue<int>& counter);
    void ShowShop();

    SubscriptionBag disposables;
    SubscriptionBag trackBuffFirstLevelObservables;
    Subscription purchaseNoAds_;
    Lifetime lifetime_;
};

}  // namespace sinkhole
