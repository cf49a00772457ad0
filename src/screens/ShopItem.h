// ShopItem.h: one skin in the shop: its picture (tap: try it on), the advertisement button with the
// watched/required count, the wear button and the mark of the worn skin.
#pragma once

#include <functional>

#include "platform/core/Lifetime.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class QFButton;
struct UserData;
namespace ui {
class Image;
class Label;
}  // namespace ui

// Owned once its watched count reaches its required count. The item changes nothing saved itself: its
// handlers (the shop controller's) do.
class ShopItem : public Component {
public:
    using Handler = std::function<void(int skinIndex)>;

    QFButton* previewButton = nullptr;
    QFButton* adsButton = nullptr;
    QFButton* selectButton = nullptr;
    GameObject* selectedVisual = nullptr;
    ui::Label* adsButtonText = nullptr;
    ui::Image* icon = nullptr;  // shows the skin's picture (optional)
    ui::Label* bonusText = nullptr;  // the skin's bonuses, "+5% SPEED" (optional)
    int buttonIndex = 0;
    int buttonAdsCount = 0;
    Handler onAdsWatch, onPreview, onSelect;

    void Init(int index, Handler adsWatched, Handler preview, Handler select);
    // The shop opened: an owned item shows its wear button; the worn skin's item is marked.
    void Refresh();
    bool IsOwned() const;
    int Watched() const;

    void OnPreviewButtonClick();
    void OnAdsButtonClick();
    // An advertisement for this skin was watched to the end (the controller has counted it).
    void OnAdsWatched();
    void OnSelectButtonClick();
    // Another item was worn: an owned item becomes wearable again and loses its mark.
    void OnOtherSelectButtonClick();
    bool Marked() const;

private:
    void ShowOwned(bool owned);
    void ShowProgress();

    Lifetime lifetime_;
    bool listening_ = false;
};

// "GetSkinIndex7" for skin 7: the placement of a shop item's rewarded advertisement.
std::string ShopAdsPlacement(int skinIndex);

}  // namespace sinkhole
