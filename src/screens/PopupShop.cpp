// PopupShop.cpp: opening the shop grid and the steps of closing the shop.
#include "screens/PopupShop.h"

#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "gameplay/ISiteVisitor.h"
#include "platform/runtime/World.h"
#include "screens/PlayLoopLinks.h"
#include "screens/ShopController.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Shows the skin shop and settles the hole when it closes. OnAppear sends an opening that bypassed
// Show back through it, then refreshes the grid. Close puts the worn skin on the hole, asks for
// the interstitial, ends the shop view and runs the panel's own closing last. Unshow takes the
// same path, but only for an active instance.
void PopupShop::Unshow() {
    if (PopupShop* shop = Instance(); shop != nullptr && shop->Object().ActiveSelf()) shop->Close();
}

void PopupShop::OnAppear() {
    if (Instance() != this) {
        Show();
        return;
    }
    UIPanel::OnAppear();
    if (shop != nullptr) shop->Refresh();
}

void PopupShop::Close() {
    if (Instance() != this) return;
    const PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
    // Without the play-loop links both pointers are null: the steps on the hole are skipped and
    // the panel still closes.
    ISiteVisitor* hole = links != nullptr ? links->Hole() : nullptr;
    const RuntimeData* runtime = links != nullptr ? links->Runtime() : nullptr;
    if (hole != nullptr && runtime != nullptr) hole->ChangeSkin(runtime->CurrentSkin.Value());
    if (GameManager* game = GameManager::Existing()) game->TryShowInterAds(kCloseInterPlacement);
    if (hole != nullptr) hole->EnterShoppingSite(false);
    UIPanel::Close();
}

void PopupShop::RegisterEvent() {
    if (CloseButton != nullptr) CloseButton->AddListener([this] { Close(); }, this);
}

void PopupShop::UnregisterEvent() {
    if (CloseButton != nullptr) CloseButton->RemoveListenersOf(this);
}

}  // namespace sinkhole
