// BaseMixUpgradeButton.h: an upgrade button of the upgrade popup: buys the next level of one hole statistic
// for money, or for a rewarded advertisement when the money is short, or shows itself disabled.
#pragma once

#include <string>

#include "platform/core/Lifetime.h"
#include "platform/reactive/ObservableValue.h"
#include "platform/runtime/Component.h"
#include "screens/PlayLoopLinks.h"

namespace sinkhole {

namespace ui {
class Image;
class Label;
}  // namespace ui
class GameConfig;
class IUpgradeButtonHolder;
class QFButton;
class RuntimeData;

class BaseMixUpgradeButton : public Component {
public:
    // Advertisement upgrades allowed per level, over the three statistics together.
    static constexpr int kMaxAdsUpgradesPerStage = 8;
    // The price colour (alpha 0.7 when greyed out).
    static constexpr float kPriceRed = 0.3f, kPriceGreen = 0.07f, kPriceBlue = 0.74f;
    static constexpr float kGreyedAlpha = 0.7f;

    enum class State { ByMoney, ByAds, Disabled };

    // The popup holding the button, found among its parents.
    IUpgradeButtonHolder* holder = nullptr;
    QFButton* thisButton = nullptr;
    const GameConfig* gameConfig = nullptr;
    RuntimeData* runtimeData = nullptr;
    GameObject* moneyUpgradeVisual = nullptr;
    GameObject* adsUpgradeVisual = nullptr;
    ui::Label* levelText = nullptr;
    ui::Label* moneyText = nullptr;
    ui::Image* moneyPurchaseButtonBackground = nullptr;
    ui::Image* disabledMoneyPurchaseButtonBackground = nullptr;
    // A burst shown and popped on each purchase (hidden again when the pop ends).
    GameObject* upgradeFX = nullptr;
    std::string adsPlacement;

    void OnCreate() override;
    void OnEnable() override;

    virtual void UpdateButtonStatus();
    virtual bool CanUpgradeByMoney() const;
    virtual bool CanUpgradeByAds() const;
    virtual void OnUpgradeByMoneyButtonClicked();
    virtual void OnUpgradeByAdsButtonClicked();
    virtual void OnAdsWatched();

    // The price of the next level of this statistic in the current level.
    double NextPrice() const;
    State CurrentState() const { return state_; }

protected:
    virtual HoleStat Stat() const = 0;
    virtual ObservableValue<int>& StatLevel(RuntimeData& runtime) const = 0;
    virtual ObservableValue<int>& TotalLevel(RuntimeData& runtime) const = 0;

private:
    double PriceOf(int statLevel) const;
    void GrayedOutComponent(bool grayedOut);
    void UseOnly(void (BaseMixUpgradeButton::*handler)());
    void RestartUpgradeFx();
    void AddLevel();
    void AfterPurchase();
    IUpgradeButtonHolder* Holder();

    State state_ = State::Disabled;
    Lifetime lifetime_;
};

}  // namespace sinkhole
