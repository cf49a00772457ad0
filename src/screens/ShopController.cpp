// ShopController.cpp: the shop grid's layout and its three handlers.
#include "screens/ShopController.h"

#include "game/GameManager.h"
#include "game/SkinWardrobe.h"
#include "gameplay/ISiteVisitor.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/PlayLoopLinks.h"
#include "screens/ShopItem.h"
#include "screens/SkinIcons.h"

namespace sinkhole {

// Turns the ShopItem children into a grid indexed by skin and acts on what the items report. SetUp
// gives each item its index and three callbacks; a tap comes back through them and goes on to the
// wardrobe or the hole, and a selection is also passed to the other items. Refresh runs SetUp
// first, and setUp_ keeps later calls from collecting and initialising the items again.
void ShopController::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    if (auto* system = ui::WidgetSystem::Of(GetWorld())) AddSkinIcons(system->Icons());
    if (shopItems.empty()) {
        for (Transform* child : GetTransform().Children()) {
            if (auto* item = child->Object().GetComponent<ShopItem>()) shopItems.push_back(item);
        }
    }
    Layout();
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        shopItems[i]->Init(
            static_cast<int>(i), [this](int skin) { OnAdsButtonWatched(skin); },
            [this](int skin) { OnPreviewButtonClicked(skin); }, [this](int skin) { OnSelectButtonClicked(skin); });
    }
}

void ShopController::Layout() {
    // The column count is a divisor below, so zero or less becomes 1.
    const int cols = columns > 0 ? columns : 1;
    // Rounds up: 16 items in 7 columns give (16 + 6) / 7 = 3 rows.
    const int rows = (static_cast<int>(shopItems.size()) + cols - 1) / cols;
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        auto* rect = shopItems[i]->Object().GetComponent<ui::RectTransform>();
        if (rect == nullptr) continue;
        const int row = static_cast<int>(i) / cols;
        const int col = static_cast<int>(i) % cols;
        // The last row is centred when it is short.
        const int inRow = row == rows - 1 ? static_cast<int>(shopItems.size()) - row * cols : cols;
        // Centred on 0: with 7 items in the row and a width of 148, column 0 lands at (0 - 3) *
        // 148 = -444.
        const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) * 0.5f) * cellWidth;
        // Row 0 gets the largest y: three rows of height 212 lie at 212, 0 and -212.
        const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * cellHeight;
        rect->SetAnchoredPosition(glm::vec2(x, y));
    }
}

void ShopController::Refresh() {
    SetUp();
    for (ShopItem* item : shopItems) item->Refresh();
}

ShopItem* ShopController::Item(int skinIndex) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (skinIndex < 0 || static_cast<std::size_t>(skinIndex) >= shopItems.size()) return nullptr;
    return shopItems[static_cast<std::size_t>(skinIndex)];
}

void ShopController::OnAdsButtonWatched(int skinIndex) {
    if (GameManager* game = GameManager::Existing()) AddSkinAdWatched(*game, skinIndex);
}

void ShopController::OnPreviewButtonClicked(int skinIndex) {
    const PlayLoopLinks* links = PlayLoopLinks::Of(GetWorld());
    if (ISiteVisitor* hole = links != nullptr ? links->Hole() : nullptr) hole->ChangeSkin(skinIndex);
}

void ShopController::OnSelectButtonClicked(int skinIndex) {
    if (GameManager* game = GameManager::Existing()) WearSkin(*game, skinIndex);
    // Wearing the skin already worn after a preview changes no value the hole hears: put it on directly.
    OnPreviewButtonClicked(skinIndex);
    // The chosen item is skipped because it marks itself once this handler returns.
    for (ShopItem* item : shopItems) {
        if (item->buttonIndex != skinIndex) item->OnOtherSelectButtonClick();
    }
}

}  // namespace sinkhole
