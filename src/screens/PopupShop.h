// PopupShop.h: the skin shop popup over the lower part of the screen, the hole in the shop view above it.
#pragma once

#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;
class ShopController;

// Opened by the shop pad and the main screen's shop button, which put the hole in the shop view only when
// it opened. Closing (its close button, or the hole leaving the pad) puts the worn skin back on the hole,
// asks for the "CloseShop" interstitial and takes the hole out of the shop view.
class PopupShop final : public Panel<PopupShop, UiPanelType::PopupShop> {
public:
    static constexpr const char* kCloseInterPlacement = "CloseShop";

    QFButton* CloseButton = nullptr;
    ShopController* shop = nullptr;

    static PopupShop* Show() { return Panel::Show(); }
    // Closes the shop when it is showing.
    static void Unshow();

    void OnAppear() override;
    void Close() override;

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace sinkhole
