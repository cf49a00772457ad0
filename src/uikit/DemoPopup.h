// DemoPopup.h: the sample popup: a title, a message, a reward amount, a close button and a claim button.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Label;
}
class QFButton;

class DemoPopup final : public Panel<DemoPopup, UiPanelType::DemoPopup> {
public:
    ui::Label* titleLabel = nullptr;
    ui::Label* messageLabel = nullptr;
    ui::Label* rewardLabel = nullptr;
    QFButton* closeButton = nullptr;
    QFButton* claimButton = nullptr;

    // Opens the popup; `onClaim` runs when the claim button is pressed (the popup then closes).
    static DemoPopup* Show(std::string title, std::string message, std::int64_t reward,
                           std::function<void()> onClaim);

    void OnAppear() override;
    int AppearCount() const { return appearCount_; }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
    void OnClaim();

    std::string title_;
    std::string message_;
    std::int64_t reward_ = 0;
    std::function<void()> onClaim_;
    int appearCount_ = 0;
};

}  // namespace sinkhole
