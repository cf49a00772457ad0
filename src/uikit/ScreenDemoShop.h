// ScreenDemoShop.h: the sample screen: a money bar, a level progress bar, item cards and a settings button.
#pragma once

#include <cstdint>

#include "uikit/UIPanel.h"

namespace sinkhole {

namespace ui {
class Image;
class Label;
}  // namespace ui
class QFButton;

class ScreenDemoShop final : public Panel<ScreenDemoShop, UiPanelType::ScreenDemoShop> {
public:
    ui::Label* moneyLabel = nullptr;
    ui::Image* progressBar = nullptr;
    ui::Label* progressLabel = nullptr;
    QFButton* giftButton = nullptr;

    static ScreenDemoShop* Show(std::int64_t money, float progress);
    void OnAppear() override;
    std::int64_t Money() const { return money_; }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();

    std::int64_t money_ = 0;
    float progress_ = 0.0f;
};

}  // namespace sinkhole
