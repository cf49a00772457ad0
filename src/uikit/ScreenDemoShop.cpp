// ScreenDemoShop.cpp: the sample screen's money and progress, and its gift button opening the sample popup.
#include "uikit/ScreenDemoShop.h"

#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "uikit/DemoPopup.h"
#include "uikit/GUIManager.h"
#include "uikit/QFButton.h"

namespace sinkhole {

// Displays the money and progress handed to Show, and adds the gift's amount when the popup calls
// back. The lambda stores both values before OnAppear runs, and Init then writes them to the
// widgets, so showing the screen again refreshes them.
ScreenDemoShop* ScreenDemoShop::Show(std::int64_t money, float progress) {
    return Panel::Show([&](ScreenDemoShop& screen) {
        screen.money_ = money;
        screen.progress_ = progress;
    });
}

void ScreenDemoShop::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void ScreenDemoShop::Init() {
    if (moneyLabel) moneyLabel->SetText(GUIManager::GroupThousands(money_));
    if (progressBar) progressBar->SetFillAmount(progress_);
    // Rounds to the nearest whole percent: 0.456 becomes 45.6 and reads "46%".
    if (progressLabel)
        progressLabel->SetText(std::to_string(static_cast<int>(std::lround(progress_ * 100.0f))) + "%");
}

void ScreenDemoShop::RegisterEvent() {
    if (giftButton == nullptr) return;
    giftButton->AddListener(
        [this] {
            // The amount stands twice, as the popup's argument and in the callback's sum; change
            // both together.
            DemoPopup::Show("Daily Gift", "Come back every day for more!", 2500, [this] {
                money_ += 2500;
                if (moneyLabel) moneyLabel->SetText(GUIManager::GroupThousands(money_));
            });
        },
        this);
}

void ScreenDemoShop::UnregisterEvent() {
    if (giftButton) giftButton->RemoveListenersOf(this);
}

}  // namespace sinkhole
