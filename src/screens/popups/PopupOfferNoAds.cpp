// PopupOfferNoAds.cpp: the no-ads offer's price and its two buttons.
#include "screens/popups/PopupOfferNoAds.h"

#include "base/config/ConfigManager.h"
#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/GameManager.h"
#include "game/IAPManager.h"
#include "platform/runtime/World.h"
#include "platform/ui/Label.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Shows the no-ads offer with the best price at hand and handles its two answers. An opening that
// did not come through Show() is handed over to it and goes no further here. The price is looked
// up again on each appearance, and both buttons end in Close().
void PopupOfferNoAds::OnAppear() {
    // Opened by id (the main screen's button): take the class's own way in, which sets Instance.
    if (Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    if (priceText == nullptr) return;
    std::optional<std::string> price;
    if (const IAPManager* iap = IAPManager::Existing()) price = iap->GetLocalizedPrice(IapProductName::NoAds);
    if (!price) {
        const ConfigManager* config = GetWorld().GetService<ConfigManager>();
        const IapProduct* product =
            config != nullptr ? config->IAP.GetProduct(IapProductName::NoAds) : nullptr;
        // With neither a store price nor a configured one, the label keeps the text it already
        // has.
        if (product != nullptr && !product->globalPrice.empty()) price = product->globalPrice;
    }
    if (price) priceText->SetText(*price);
}

void PopupOfferNoAds::OnDisappear() {
    // Played for each disappearance, in addition to the sound the button handlers play.
    AudioAssistant::Shot(TypeSound::Button);
    Panel::OnDisappear();
}

void PopupOfferNoAds::RegisterEvent() {
    if (noadsButton != nullptr) noadsButton->AddListener([this] { BuyNoAds(); }, this);
    if (refuseButton != nullptr) refuseButton->AddListener([this] { Refuse(); }, this);
}

void PopupOfferNoAds::UnregisterEvent() {
    for (QFButton* button : {noadsButton, refuseButton})
        if (button != nullptr) button->RemoveListenersOf(this);
}

void PopupOfferNoAds::BuyNoAds() {
    AudioAssistant::Shot(TypeSound::Button);
    // With advertisements already off there is nothing to buy, so the popup just closes.
    if (GameManager::EnableAds()) {
        if (IAPManager* iap = IAPManager::Instance()) iap->BuyProduct(IapProductName::NoAds);
    }
    // Does not wait for the outcome of the purchase.
    Close();
}

void PopupOfferNoAds::Refuse() {
    AudioAssistant::Shot(TypeSound::Button);
    QFVibrate::Haptic(QfHapticTypes::SoftImpact);
    if (GameManager* game = GameManager::Existing()) game->TryShowInterAds("RefuseNoAds");
    Close();
}

}  // namespace sinkhole
