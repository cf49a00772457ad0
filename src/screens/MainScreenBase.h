// MainScreenBase.h: what the normal and the seasonal main screen share: level number and progress, the menu
// buttons, the three upgrade groups and the seasonal event button's badge and pulse.
#pragma once

#include <array>
#include <cstddef>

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

// Each showing binds the level and progress of the runtime data (bound to the mode played); on level 1 the
// upgrade groups show only while their buff runs. The shop button opens the skin shop (there is no seasonal
// one) and puts the hole in the shop view only when it opened.
template <class Self, UiPanelType Id>
class MainScreenBase : public Panel<Self, Id> {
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

    // Buff subscriptions held for level 1 (tests).
    std::size_t TrackedBuffs() const { return trackBuffFirstLevelObservables.Size(); }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;
    // The advertisement buttons on a showing (`fromLevelTwo`: past the first level); the seasonal screen
    // leaves them as they are.
    virtual void ShowAdsButtons(bool fromLevelTwo) { (void)fromLevelTwo; }

private:
    void Init();
    void CheckOfferNoAds();
    void TrackFirstLevelBuff(int group, ObservableValue<int>& counter);
    void ShowShop();
    void OpenHalloweenEvent();

    SubscriptionBag disposables;
    SubscriptionBag trackBuffFirstLevelObservables;
    Subscription purchaseNoAds_;
    Lifetime lifetime_;
};

}  // namespace sinkhole
