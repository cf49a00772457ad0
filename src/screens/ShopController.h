// ShopController.h: the shop's grid of skins: it lays its items out, counts advertisements watched, puts
// previews on the hole and wears skins.
#pragma once

#include <vector>

#include "platform/runtime/Component.h"

namespace sinkhole {

class ShopItem;

// Item i stands for skin i: the ShopItem children in order. Every change is saved at once through the
// wardrobe (SkinWardrobe.h).
class ShopController : public Component {
public:
    std::vector<ShopItem*> shopItems;
    int columns = 7;
    float cellWidth = 148.0f;
    float cellHeight = 212.0f;

    // Finds the items (unless set), lays them out and sets each up; once.
    void SetUp();
    // The shop opened: each item shows what it owns and the worn skin's mark (set up first).
    void Refresh();

    void OnAdsButtonWatched(int skinIndex);
    void OnPreviewButtonClicked(int skinIndex);
    void OnSelectButtonClicked(int skinIndex);
    ShopItem* Item(int skinIndex) const;

private:
    void Layout();
    bool setUp_ = false;
};

}  // namespace sinkhole
