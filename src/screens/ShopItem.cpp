// ShopItem.cpp: a shop item's buttons, its progress text and its worn mark.
#include "screens/ShopItem.h"

#include <string>

#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/GameManager.h"
#include "game/SkinWardrobe.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/RewardedAds.h"
#include "screens/SkinBonusText.h"
#include "screens/SkinIcons.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

// Shows one skin as locked or owned and passes taps on to the handlers given to Init. Ownership is
// never stored: IsOwned compares the watched count in the user data with buttonAdsCount at each
// call, so a handler must record an advertisement before the item looks again. Init fixes the
// index and attaches the buttons, and Refresh reads the user data anew.
const UserData* User() {
    const GameManager* game = GameManager::Existing();
    return game != nullptr && game->data ? &game->data->User : nullptr;
}

void SetActive(GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

void SetActive(QFButton* button, bool on) {
    if (button != nullptr) button->Object().SetActive(on);
}

}  // namespace

std::string ShopAdsPlacement(int skinIndex) {
    return "GetSkinIndex" + std::to_string(skinIndex);
}

void ShopItem::Init(int index, Handler adsWatched, Handler preview, Handler select) {
    buttonIndex = index;
    onAdsWatch = std::move(adsWatched);
    onPreview = std::move(preview);
    onSelect = std::move(select);
    const UserData* user = User();
    buttonAdsCount = user != nullptr ? user->AdsNeededForSkin(index) : 0;
    if (icon != nullptr) icon->picture = SkinIconName(index);
    if (bonusText != nullptr) bonusText->SetText(SkinBonusShort(SkinDetailOf(GetWorld(), index)));
    // Must follow the assignments of buttonIndex and buttonAdsCount, which IsOwned reads.
    const bool owned = IsOwned();
    ShowOwned(owned);
    if (!owned) log::Debug("shop", "skin ", index, ": ", Watched(), " advertisements watched");
    SetActive(selectedVisual, owned && user != nullptr && user->CurrentOutfit == index);
    // Init can run again with other values. The listeners read the members when tapped, so they
    // are attached once; attaching them twice would handle each tap twice.
    if (!listening_) {
        listening_ = true;
        if (previewButton) previewButton->AddListener([this] { OnPreviewButtonClick(); }, this);
        if (selectButton) selectButton->AddListener([this] { OnSelectButtonClick(); }, this);
        if (adsButton) adsButton->AddListener([this] { OnAdsButtonClick(); }, this);
    }
}

void ShopItem::Refresh() {
    const UserData* user = User();
    // Without user data the last known count is kept.
    buttonAdsCount = user != nullptr ? user->AdsNeededForSkin(buttonIndex) : buttonAdsCount;
    const bool owned = IsOwned();
    ShowOwned(owned);
    if (owned && user != nullptr && user->CurrentOutfit == buttonIndex) {
        if (selectButton != nullptr) selectButton->interactable = false;
        SetActive(selectedVisual, true);
    } else {
        // Does nothing for a locked item, whose mark ShowOwned has already removed.
        OnOtherSelectButtonClick();
    }
}

int ShopItem::Watched() const {
    const UserData* user = User();
    return user != nullptr ? user->AdsWatchedForSkin(buttonIndex) : 0;
}

bool ShopItem::IsOwned() const {
    // With 3 required, 2 watched is locked and 3 is owned; a skin that requires 0 is owned from
    // the start.
    return Watched() >= buttonAdsCount;
}

bool ShopItem::Marked() const {
    return selectedVisual != nullptr && selectedVisual->ActiveSelf();
}

// Clears the mark of a locked item but leaves that of an owned one alone, so callers decide
// whether it is worn.
void ShopItem::ShowOwned(bool owned) {
    SetActive(adsButton, !owned);
    SetActive(selectButton, owned);
    if (!owned) {
        SetActive(selectedVisual, false);
        ShowProgress();
    }
}

void ShopItem::ShowProgress() {
    if (adsButtonText != nullptr)
        adsButtonText->SetText(std::to_string(Watched()) + "/" + std::to_string(buttonAdsCount));
}

void ShopItem::OnPreviewButtonClick() {
    AudioAssistant::Shot(TypeSound::Button);
    if (onPreview) onPreview(buttonIndex);
}

void ShopItem::OnAdsButtonClick() {
    AudioAssistant::Shot(TypeSound::Button);
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    // No second request while an advertisement is showing.
    if (GameManager::AdsShowing()) return;
    const std::string placement = ShopAdsPlacement(buttonIndex);
    log::Info("shop", "rewarded advertisement ", placement);
    // The reward may arrive after this item is gone, so the callback holds the watch by value and
    // asks it before using this.
    const LifetimeWatch alive = lifetime_.Watch();
    ShowRewardedAds(
        GetWorld(), placement,
        [this, alive] {
            if (alive.Alive()) OnAdsWatched();
        },
        &GameManager::OnAdsShow, &GameManager::OnAdsUnShow, alive);
}

void ShopItem::OnAdsWatched() {
    // Has to run before IsOwned. With 3 required and 2 watched, the handler's count makes it 3,
    // and the skin is unlocked and worn at once.
    if (onAdsWatch) onAdsWatch(buttonIndex);
    if (IsOwned()) {
        ShowOwned(true);
        OnSelectButtonClick();
    } else {
        ShowProgress();
    }
}

void ShopItem::OnSelectButtonClick() {
    AudioAssistant::Shot(TypeSound::Button);
    if (onSelect) onSelect(buttonIndex);
    // A worn skin cannot be selected again until another item's selection re-enables this button.
    if (selectButton != nullptr) selectButton->interactable = false;
    SetActive(selectedVisual, true);
}

void ShopItem::OnOtherSelectButtonClick() {
    if (!IsOwned()) return;
    if (selectButton != nullptr) selectButton->interactable = true;
    SetActive(selectedVisual, false);
}

}  // namespace sinkhole
