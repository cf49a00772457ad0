// MainScreenBase.cpp: the main screens' set-up on every showing, their buttons and the first level's buffs.
#include "screens/MainScreenBase.h"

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
#include "screens/MainScreen.h"
#include "screens/MainScreenHalloween.h"
#include "screens/PanelOpening.h"
#include "screens/PlayLoopLinks.h"
#include "screens/popups/PopupSetting.h"
#include "uikit/QFButton.h"
#include "uikit/UiTweens.h"

namespace sinkhole {
namespace {

// Drives both main screens from one template: a showing binds the labels and upgrade groups to the
// runtime data, and the buttons open popups or the shop. OnAppear makes sure it runs on the
// panel's current instance, then Init renews the bindings. On level 1 the groups follow the buff
// counters through a second bag, which OnDisappear empties, while the level and progress bag lasts
// until the next Init. Button listeners carry this as their owner, so UnregisterEvent can remove
// them and leave others in place.
constexpr float kTokenPulseScale = 1.25f;
constexpr float kTokenPulseSeconds = 0.4f;

void SetActive(GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

}  // namespace

template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::OnAppear() {
    // Opened by id (going back through the screen stack): take the class's own way in.
    if (Panel<Self, Id>::Instance() != this) {
        Panel<Self, Id>::Show();
        return;
    }
    UIPanel::OnAppear();
    Init();
}

template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::Init() {
    // Init runs on each showing, so the last showing's level and progress subscriptions go first;
    // otherwise they would pile up.
    disposables.Clear();
    PlayLoopLinks* links = PlayLoopLinks::Of(this->GetWorld());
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
    // Missing runtime data counts as past the first level, both here and in the branch below, so
    // the upgrade groups then show.
    ShowAdsButtons(runtime == nullptr || runtime->Level.Value() != 1);
    if (runtime != nullptr && runtime->Level.Value() == 1) {
        // Hiding comes before the subscriptions, so that a group shown by a buff counter is not
        // hidden again straight after.
        for (GameObject* group : upgradeButtonGroup) SetActive(group, false);
        TrackFirstLevelBuff(kSpeedGroup, runtime->SpeedBuffCounter);
        TrackFirstLevelBuff(kScaleGroup, runtime->ScaleBuffCounter);
        TrackFirstLevelBuff(kCapacityGroup, runtime->CapacityBuffCounter);
    } else {
        for (GameObject* group : upgradeButtonGroup) SetActive(group, true);
        // The template keyword is required because Object() is called on a dependent type; without
        // it the compiler would read the angle bracket as less-than.
        for (BaseAdsButton* button : this->Object().template GetComponentsInChildren<BaseAdsButton>(true))
            button->AnimateDisplay();
    }
}

// Shows a group while its counter is at least 1: 1 shows it and 0 hides it. The group number
// indexes the array unchecked, so it must be 0 to 2.
template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::TrackFirstLevelBuff(int group, ObservableValue<int>& counter) {
    trackBuffFirstLevelObservables.Add(counter.Subscribe(
        [this, group](const int& seconds) { SetActive(upgradeButtonGroup[group], seconds >= 1); }));
}

template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::OnDisappear() {
    // Stops the buff counters from switching groups on a hidden screen. The next Init subscribes
    // again if the level is still 1.
    trackBuffFirstLevelObservables.Clear();
    for (BaseAdsButton* button : this->Object().template GetComponentsInChildren<BaseAdsButton>(true))
        button->CleanUp();
    Panel<Self, Id>::OnDisappear();
}

// Called on each showing and again by the purchase event, so the button can disappear while the
// screen is already up.
template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::CheckOfferNoAds() {
    if (noAdsButton != nullptr) noAdsButton->Object().SetActive(GameManager::EnableAds());
}

template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::RegisterEvent() {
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
    // The callback captures this, so its handle is kept for UnregisterEvent to dispose. Without an
    // event manager at this point, the button is re-evaluated only on the next showing.
    if (EventGlobalManager* events = EventGlobalManager::Existing())
        purchaseNoAds_ = events->OnPurchaseNoAds.Add([this] { CheckOfferNoAds(); });
}

template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::UnregisterEvent() {
    for (QFButton* button : {noAdsButton, settingButton, giftButton, shopButton, halloweenEventButton}) {
        if (button != nullptr) button->RemoveListenersOf(this);
    }
    purchaseNoAds_.Dispose();
}

template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::ShowShop() {
    // Without its popup the hole is not told either, so it never waits in the shop view for a popup to close.
    if (OpenPanelById(UiPanelType::PopupShop) == nullptr) return;
    PlayLoopLinks* links = PlayLoopLinks::Of(this->GetWorld());
    // With no links or no hole the shop still opens; there is just nobody to tell.
    if (ISiteVisitor* hole = links != nullptr ? links->Hole() : nullptr) hole->EnterShoppingSite(true);
}

template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::OpenHalloweenEvent() {
    // The badge goes only when the popup did open.
    if (OpenPanelById(UiPanelType::PopupHalloweenEvent) != nullptr) UnnotifyEventReward();
}

template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::NotifyEventReward() {
    SetActive(notifyEventRewardGameObject, true);
}

template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::UnnotifyEventReward() {
    SetActive(notifyEventRewardGameObject, false);
}

template <class Self, UiPanelType Id>
void MainScreenBase<Self, Id>::NotifyTokenCollected() {
    if (halloweenEventButton == nullptr) return;
    Transform& pulse = halloweenEventButton->GetTransform();
    World& world = this->GetWorld();
    // A pulse still running would keep writing the scale and fight the new one, so it is ended
    // before the scale is set. Tokens collected in quick succession therefore restart the pulse
    // instead of adding up.
    KillTweens(world, &pulse);
    pulse.SetLocalScale(glm::vec3(kTokenPulseScale));
    UiTween how;
    how.target = &pulse;
    // The getter and setter hold a bare reference to the button's transform, so the tween is given
    // a watch on this screen's lifetime.
    how.owner = lifetime_.Watch();
    how.duration = kTokenPulseSeconds;
    // OutBack overshoots its target: the scale falls from 1.25 to slightly below 1 and then
    // settles at 1, all within 0.4 seconds.
    how.ease.type = tween::EasingType::OutBack;
    TweenVec3(
        world, [&pulse] { return pulse.LocalScale(); },
        [&pulse](const glm::vec3& s) { pulse.SetLocalScale(s); }, glm::vec3(1.0f), how);
}

// The member bodies live in this source file, so each screen built on the template needs its own
// instantiation here; without one, its calls would fail to link.
template class MainScreenBase<MainScreen, UiPanelType::MainScreen>;
template class MainScreenBase<MainScreenHalloween, UiPanelType::MainScreenHalloween>;

}  // namespace sinkhole
