// MainScreen.cpp: the main screen's set-up on every showing, its buttons and the first level's buff groups.
#include "screens/MainScreen.h"

#include <string>

#include "feedback/AudioAssistant.h"
#include "game/EventGlobalManager.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "gameplay/ISiteVisitor.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/BaseAdsButton.h"
#include "screens/PanelOpening.h"
#include "screens/PlayLoopLinks.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/PopupSetting.h"
#include "uikit/QFButton.h"
#include "uikit/UiTweens.h"

namespace sinkhole {
namespace {

constexpr float kTokenPulseScale = 1.25f;
constexpr float kTokenPulseSeconds = 0.4f;

void SetActive(GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

}  // namespace

void MainScreen::OnAppear() {
    // Opened by id (going back through the screen stack): take the class's own way in.
    if (Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    Init();
}

void MainScreen::Init() {
    disposables.Clear();
    PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
    RuntimeData* runtime = links != nullptr ? links->Runtime() : nullptr;
    if (runtime != nullptr) {
        disposables.Add(runtime->LevelProgressPercentage.Subscribe([this](const float& progress) {
            if (levelProgressFill != nullptr) levelProgressFill->SetFillAmount(progress);
        }));
        disposables.Add(runtime->Level.Subscribe([this](const int& level) {
            if (levelText != nullptr) levelText->SetText(std::to_string(level));
        }));
    }
    if (links != nullptr) links->ShowCoinText(true);
    CheckOfferNoAds();
    ShowAdsButtons(runtime == nullptr || runtime->Level.Value() != 1);
    if (runtime != nullptr && runtime->Level.Value() == 1) {
        for (GameObject* group : upgradeButtonGroup) SetActive(group, false);
        TrackFirstLevelBuff(kSpeedGroup, runtime->SpeedBuffCounter);
        TrackFirstLevelBuff(kScaleGroup, runtime->ScaleBuffCounter);
        TrackFirstLevelBuff(kCapacityGroup, runtime->CapacityBuffCounter);
    } else {
        for (GameObject* group : upgradeButtonGroup) SetActive(group, true);
        for (BaseAdsButton* button : Object().GetComponentsInChildren<BaseAdsButton>(true))
            button->AnimateDisplay();
    }
}

void MainScreen::ShowAdsButtons(bool fromLevelTwo) {
    // The buff buttons sit in the upgrade groups (shown on level 1 only while their buff runs); the money
    // button stands alone and waits for level 2.
    for (BaseAdsButton* button : Object().GetComponentsInChildren<BaseAdsButton>(true)) {
        if (dynamic_cast<MoneyAdsButton*>(button) != nullptr) button->Object().SetActive(fromLevelTwo);
        if (fromLevelTwo) button->AnimateDisplay();
    }
}

void MainScreen::TrackFirstLevelBuff(int group, ObservableValue<int>& counter) {
    trackBuffFirstLevelObservables.Add(counter.Subscribe(
        [this, group](const int& seconds) { SetActive(upgradeButtonGroup[group], seconds >= 1); }));
}

void MainScreen::OnDisappear() {
    trackBuffFirstLevelObservables.Clear();
    for (BaseAdsButton* button : Object().GetComponentsInChildren<BaseAdsButton>(true)) button->CleanUp();
    Panel::OnDisappear();
}

void MainScreen::CheckOfferNoAds() {
    if (noAdsButton != nullptr) noAdsButton->Object().SetActive(GameManager::EnableAds());
}

void MainScreen::RegisterEvent() {
    if (noAdsButton) noAdsButton->AddListener([this] { ShowNoAds(); }, this);
    if (settingButton) settingButton->AddListener([this] { ShowSetting(); }, this);
    if (giftButton) giftButton->AddListener([this] { ShowGift(); }, this);
    if (shopButton) shopButton->AddListener([this] { ShowShop(); }, this);
    if (halloweenEventButton) halloweenEventButton->AddListener([this] { OpenHalloweenEvent(); }, this);
    if (EventGlobalManager* events = EventGlobalManager::Existing())
        purchaseNoAds_ = events->OnPurchaseNoAds.Add([this] { CheckOfferNoAds(); });
}

void MainScreen::UnregisterEvent() {
    for (QFButton* button : {noAdsButton, settingButton, giftButton, shopButton, halloweenEventButton}) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
    purchaseNoAds_.Dispose();
}

void MainScreen::ShowNoAds() {
    OpenPanelById(UiPanelType::PopupOfferNoAds);
}

void MainScreen::ShowSetting() {
    AudioAssistant::Shot(TypeSound::Button);
    PopupSetting::Show();
}

void MainScreen::ShowGift() {
    OpenPanelById(UiPanelType::PopupGift);
}

void MainScreen::ShowShop() {
    // Without its popup the hole is not told either, so it never waits in the shop view for a popup to close.
    if (OpenPanelById(UiPanelType::PopupShop) == nullptr) return;
    PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
    if (ISiteVisitor* hole = links != nullptr ? links->Hole() : nullptr) hole->EnterShoppingSite(true);
}

void MainScreen::OpenHalloweenEvent() {
    // The badge goes only when the popup did open.
    if (OpenPanelById(UiPanelType::PopupHalloweenEvent) != nullptr) UnnotifyEventReward();
}

void MainScreen::NotifyEventReward() {
    SetActive(notifyEventRewardGameObject, true);
}

void MainScreen::UnnotifyEventReward() {
    SetActive(notifyEventRewardGameObject, false);
}

void MainScreen::NotifyTokenCollected() {
    if (halloweenEventButton == nullptr) return;
    Transform& pulse = halloweenEventButton->GetTransform();
    KillTweens(GetWorld(), &pulse);
    pulse.SetLocalScale(glm::vec3(kTokenPulseScale));
    UiTween how;
    how.target = &pulse;
    how.owner = lifetime_.Watch();
    how.duration = kTokenPulseSeconds;
    how.ease.type = tween::EasingType::OutBack;
    TweenVec3(
        GetWorld(), [&pulse] { return pulse.LocalScale(); },
        [&pulse](const glm::vec3& s) { pulse.SetLocalScale(s); }, glm::vec3(1.0f), how);
}

void MainScreen::ShowSkin() {
    if (GameManager::NetworkAvailable()) {
        AudioAssistant::Shot(TypeSound::Button);
    } else {
        PopupNoInternet::Show();
    }
}

}  // namespace sinkhole
