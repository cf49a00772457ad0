// PopupSpecialOffer.h: between levels, one skin the player does not own yet, with its bonuses, unlocked and
// worn for one rewarded advertisement.
#pragma once

#include <array>

#include "platform/core/Lifetime.h"
#include "platform/time/DelayedCalls.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;
struct UserData;
namespace ui {
class Image;
class Label;
}  // namespace ui

// The search for the skin to offer starts at `start` and walks up to the last skin, then on from
// kOfferWrapSkin up to the one before `start`, each skin once; the first one not owned is offered. -1 when
// `start` lies outside the skins (a negative one too) or every skin of that cycle is owned.
inline constexpr int kFirstOfferSkin = 15;
inline constexpr int kOfferWrapSkin = 4;
int FindOfferSkin(const UserData& user, int start, int skinCount);
// Where the next search starts after skin `offered`: the next skin, wrapping to kOfferWrapSkin past the end.
int NextOfferStart(int offered, int skinCount);

// The panel keeps `currentOfferSkin` for the whole run (not saved). Nothing to offer closes it at once. The
// skin is granted, worn and saved when the advertisement's reward arrives; the picture's flight to the hole
// only shows it, and the popup closes 1 s (real time) after the reward.
class PopupSpecialOffer final : public Panel<PopupSpecialOffer, UiPanelType::PopupSpecialOffer> {
public:
    static constexpr const char* kAdsPlacement = "ClaimSkinOffer";
    static constexpr double kCloseDelay = 1.0;

    ui::Image* rewardImage = nullptr;
    std::array<ui::Label*, 4> statText{};  // [0] capacity, [1] speed, [2] scale, [3] income
    int currentOfferSkin = kFirstOfferSkin;
    int reward = -1;
    QFButton* claimButton = nullptr;
    QFButton* claimAdsButton = nullptr;

    static PopupSpecialOffer* Show() { return Panel::Show(); }

    void OnAppear() override;
    void OnDisappear() override;
    void ClaimAds();
    void OnAdsWatched();

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();

    DelayedCallHandle closeLater_;
    Lifetime lifetime_;
    bool claimed_ = false;
};

}  // namespace sinkhole
