// PopupCountDown.h: the 3, 2, 1 before the bonus stage starts.
#pragma once

#include <functional>

#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Label;
}

// Shows 3, 2 and 1 with a beep each, 0.7 s apart, then "Kill!" with a ting for 0.5 s: 2.6 s in all. Then
// it runs `onComplete` (once) and closes itself.
class PopupCountDown final : public Panel<PopupCountDown, UiPanelType::PopupCountDown> {
public:
    static constexpr int kFrom = 3;
    static constexpr double kStepSeconds = 0.7;
    static constexpr double kGoSeconds = 0.5;

    ui::Label* countDownText = nullptr;
    std::function<void()> onComplete;

    static PopupCountDown* Show(std::function<void()> onComplete);

    void OnAppear() override;
    void OnDisappear() override;

private:
    Routine CountDownRoutine();
};

}  // namespace sinkhole
