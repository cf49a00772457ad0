// PopupHalloweenSkinReward.h: the event's prize: the seasonal hole skin, put on with one tap.
#pragma once

#include "platform/core/Lifetime.h"
#include "platform/time/DelayedCalls.h"
#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;

// The claim puts the skin on only when it is owned (the four pieces made it so), saves, sends the picture
// flying to the hole and closes this popup, and the event popup if it shows, 1.5 real seconds later.
class PopupHalloweenSkinReward final
    : public Panel<PopupHalloweenSkinReward, UiPanelType::PopupHalloweenSkinReward> {
public:
    static constexpr double kCloseDelay = 1.5;  // real seconds

    GameObject* rewardRoot = nullptr;
    QFButton* claimButton = nullptr;

    static PopupHalloweenSkinReward* Show() { return Panel::Show(); }

    void OnAppear() override;
    void ClaimSkin();
    bool Claimed() const { return claimed_; }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    DelayedCallHandle closeLater_{};
    bool claimed_ = false;
    Lifetime lifetime_;
};

}  // namespace sinkhole
