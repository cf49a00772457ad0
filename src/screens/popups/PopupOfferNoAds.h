// PopupOfferNoAds.h: the popup that offers the no-ads product.
#pragma once

#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Label;
}
class QFButton;

// The buy button starts the purchase when advertisements are still on (else it only closes); the refuse
// button may show an interstitial. The price comes from the store once it is initialised, else from the
// configuration's display price.
class PopupOfferNoAds final : public Panel<PopupOfferNoAds, UiPanelType::PopupOfferNoAds> {
public:
    QFButton* noadsButton = nullptr;
    QFButton* refuseButton = nullptr;
    ui::Label* priceText = nullptr;  // optional

    void OnAppear() override;
    void OnDisappear() override;

    void BuyNoAds();
    void Refuse();

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace sinkhole
