// PopupRate.h: the rating prompt: five stars, rate (five stars open the store page) or refuse.
#pragma once

#include <array>

#include "uikit/UIPanel.h"

namespace sinkhole {

class QFButton;
namespace ui {
class Image;
}

// Opens with all five stars lit (starCount 4). A star button lights the stars up to it. Rating closes the
// popup, opens the store page (the store page setting followed by the game's package name) when all five
// are lit, marks the saved data Rated and saves it, and logs "RateAction" "Yes"; refusing logs "No" and
// closes. The popup plays the button sound as it goes.
class PopupRate final : public Panel<PopupRate, UiPanelType::PopupRate> {
public:
    static constexpr glm::vec4 kLit{1.0f, 0.83f, 0.23f, 1.0f};
    static constexpr glm::vec4 kUnlit{0.78f, 0.80f, 0.86f, 1.0f};

    QFButton* rateButton = nullptr;
    QFButton* refuseButton = nullptr;
    std::array<ui::Image*, 5> imgStar{};
    std::array<QFButton*, 5> starButtons{};
    int starCount = 4;

    static PopupRate* Show() { return Panel::Show(); }

    void OnAppear() override;
    void OnDisappear() override;
    // Star `index` (0 to 4) was tapped.
    void OnClickRate(int index);
    void OnClickConfirm();
    void OnClickCancel();

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void DrawStars();
};

}  // namespace sinkhole
