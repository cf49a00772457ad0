// DemoPopup.cpp: filling the sample popup and its two buttons.
#include "uikit/DemoPopup.h"

#include "platform/ui/Label.h"
#include "uikit/GUIManager.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Fills the sample popup and reports its claim. Show stores the values on the popup through the
// callback it gives Panel::Show, and OnAppear writes the stored values to whichever labels are
// set. The button listeners are added and removed under the same owner, this popup.
DemoPopup* DemoPopup::Show(std::string title, std::string message, std::int64_t reward,
                           std::function<void()> onClaim) {
    return Panel::Show([&](DemoPopup& popup) {
        popup.title_ = std::move(title);
        popup.message_ = std::move(message);
        popup.reward_ = reward;
        popup.onClaim_ = std::move(onClaim);
    });
}

void DemoPopup::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void DemoPopup::Init() {
    ++appearCount_;
    if (titleLabel) titleLabel->SetText(title_);
    if (messageLabel) messageLabel->SetText(message_);
    if (rewardLabel) rewardLabel->SetText("+" + GUIManager::GroupThousands(reward_));
}

void DemoPopup::RegisterEvent() {
    if (closeButton) closeButton->AddListener([this] { Close(); }, this);
    if (claimButton) claimButton->AddListener([this] { OnClaim(); }, this);
}

void DemoPopup::UnregisterEvent() {
    if (closeButton) closeButton->RemoveListenersOf(this);
    if (claimButton) claimButton->RemoveListenersOf(this);
}

void DemoPopup::OnClaim() {
    // The copy keeps this claim callable even if closing changes onClaim_; it runs after Close, so
    // it may open another panel.
    auto claim = onClaim_;
    Close();
    if (claim) claim();
}

}  // namespace sinkhole
