// MainScreenHalloween.cpp: the seasonal main screen's set-up on every showing and its buttons.
#include "screens/MainScreenHalloween.h"

#include <string>

#include "feedback/AudioAssistant.h"
#include "game/EventGlobalManager.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "gameplay/ISiteVisitor.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/BaseAdsButton.h"
#include "screens/PanelOpening.h"
#include "screens/PlayLoopLinks.h"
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

void MainScreenHalloween::OnAppear() {
    if (Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    Init();
}

void MainScreenHalloween::Init() {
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
    if (runtime != nullptr && runtime->Level.Value() == 1) {
        for (GameObject* group : upgradeButtonGroup) SetActive(group, false);
        TrackFirstLevelBuff(kSpeedGroup, runtime->SpeedBuffCounter);
        TrackFirstLevelBuff(kScaleGroup, runtime->ScaleBuffCounter);
        TrackFirstLevelBuff(kCapacityGroup, runtime->CapacityBuffCounter);
    } else {
        for (GameObject* group : upgradeButtonGroup) SetActive(group, true);
        for (BaseAdsButton* button : Object().GetComponentsInChildren<BaseAdsButton>(true)) button->AnimateDisplay();
    }
}

void MainScreenHalloween::TrackFirstLevelBuff(int group, ObservableValue<int>& counter) {
    trackBuffFirstLevelObservables.Add(counter.Subscribe(
        [this, group](const int& seconds) { SetActive(upgradeButtonGroup[group], seconds >= 1); }));
}

void MainScreenHalloween::OnDisappear() {
    trackBuffFirstLevelObservables.Clear();
    for (BaseAdsButton* button : Object().GetComponentsInChildren<BaseAdsButton>(true)) button->CleanUp();
    Panel::OnDisappear();
}

void MainScreenHalloween::CheckOfferNoAds() {
    if (noAdsButton != nullptr) noAdsButton->Object().SetActive(GameManager::EnableAds());
}

void MainScreenHalloween::RegisterEvent() {
    if (noAdsButton) noAdsButton->AddListener([] { OpenPanelById(UiPanelType::PopupOfferNoAds); }, this);
    if (settingButton)
        settingButton->AddListener(
            [] {
                AudioAssistant::Shot(TypeSound::Button);
                PopupSetting::Show();
            },
            this);
    if (giftButton) giftButton->AddListener([] { OpenPanelById(UiPanelType::PopupGift); }, this);
    if (shopButton) shopButton->AddListener([this] { ShowShop(); }, this);
    if (halloweenEventButton) halloweenEventButton->AddListener([this] { OpenHalloweenEvent(); }, this);
    if (exitHalloweenEventButton) exitHalloweenEventButton->AddListener([this] { ExitHalloweenMode(); }, this);
    if (EventGlobalManager* events = EventGlobalManager::Existing())
        purchaseNoAds_ = events->OnPurchaseNoAds.Add([this] { CheckOfferNoAds(); });
}

void MainScreenHalloween::UnregisterEvent() {
    for (QFButton* button :
         {noAdsButton, settingButton, giftButton, shopButton, halloweenEventButton, exitHalloweenEventButton}) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
    purchaseNoAds_.Dispose();
}

void MainScreenHalloween::ShowShop() {
    // The normal shop: there is no seasonal one.
    if (OpenPanelById(UiPanelType::PopupShop) == nullptr) return;
    PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
    if (ISiteVisitor* hole = links != nullptr ? links->Hole() : nullptr) hole->EnterShoppingSite(true);
}

void MainScreenHalloween::OpenHalloweenEvent() {
    // The badge goes only when the popup did open.
    if (OpenPanelById(UiPanelType::PopupHalloweenEvent) != nullptr) UnnotifyEventReward();
}

void MainScreenHalloween::ExitHalloweenMode() {
    if (GameManager* game = GameManager::Existing()) game->ExitHalloweenMode();
}

void MainScreenHalloween::NotifyEventReward() {
    SetActive(notifyEventRewardGameObject, true);
}

void MainScreenHalloween::UnnotifyEventReward() {
    SetActive(notifyEventRewardGameObject, false);
}

void MainScreenHalloween::NotifyTokenCollected() {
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

}  // namespace sinkhole
