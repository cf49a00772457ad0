// PopupScreenshotTest.cpp: the victory screen, the defeat screen, the settings popup and the two message
// popups drawn off-screen at 540x960 through the desktop's ImGui canvas; PNGs go to the build folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PopupFixture.h"
#include "platform/app/Screenshot.h"
#include "platform/ui/RectTransform.h"
#include "screens/popups/DefeatScreen.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/PopupNotification.h"
#include "screens/popups/PopupSetting.h"
#include "screens/popups/VictoryScreen.h"
#include "uikit/OffscreenUi.h"
#include "uikit/QFButton.h"

namespace sinkhole::testing {
namespace {

// Pixels of a canvas-space rectangle (reference units, y up) that pass `test`.
template <class Test>
int CountPixels(const std::vector<unsigned char>& image, const ui::Rect& canvas, const ui::ScreenMap& map,
                Test test) {
    const ui::Rect r = map.ToScreen(canvas);
    int count = 0;
    for (int y = std::max(0, static_cast<int>(r.min.y)); y < std::min(kHeight, static_cast<int>(r.max.y));
         ++y) {
        for (int x = std::max(0, static_cast<int>(r.min.x)); x < std::min(kWidth, static_cast<int>(r.max.x));
             ++x)
            count += test(At(image, x, y));
    }
    return count;
}
bool White(Pixel p) {
    return p.r > 230 && p.g > 230 && p.b > 230;
}
ui::Rect RectOf(const UIPanel& panel, const char* path) {
    const Transform* t = panel.GetTransform().Find(path);
    return t != nullptr ? ui::FindRect(t->Object())->CanvasRect() : ui::Rect{};
}
void Save(const char* file) {
    const std::string out = (std::filesystem::path(SINKHOLE_BINARY_DIR) / file).string();
    EXPECT_EQ(WriteFramebufferPng(out, ContentRect{0, 0, kWidth, kHeight}, kHeight), "");
}

struct Picture {
    OffscreenUi gl;
    PopupFixture f;
    ui::WidgetSystem& system = f.Widgets();
    std::vector<unsigned char> Take(const char* file) {
        f.Run(0.6);  // the panels' scale-in is over
        gl.Draw(system);
        Save(file);
        system.Layout();
        return gl.Pixels();
    }
};

TEST(PopupScreenshot, VictoryScreenHasItsTitleStarsAndContinueButton) {
    Picture p;
    if (!p.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << p.gl.Error();
    VictoryScreen* screen = VictoryScreen::Show();
    ASSERT_NE(screen, nullptr);
    const auto image = p.Take("popup-victory.png");
    const ui::ScreenMap& map = p.system.Map();
    // The cream box in the middle, the dimmed game around it.
    EXPECT_TRUE(Near(At(image, 270, 600), {255, 246, 229}, 12));
    const Pixel corner = At(image, 6, 6);
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 80);
    // Gold stars, white letters on the ribbon and the green button.
    EXPECT_GT(CountPixels(image, RectOf(*screen, "Box/StarMiddle"), map,
                          [](Pixel q) { return q.r > 200 && q.g > 150 && q.b < 120; }),
              500);
    const ui::Rect ribbon = RectOf(*screen, "Box/Ribbon");
    const int ribbonPixels = static_cast<int>(ribbon.Size().x * ribbon.Size().y * map.scale * map.scale);
    EXPECT_GT(CountPixels(image, ribbon, map, White), ribbonPixels / 30);
    EXPECT_GT(CountPixels(image, RectOf(*screen, "Box/NextLevelButton"), map, White), 300);
    EXPECT_GT(CountPixels(image, RectOf(*screen, "Box/NextLevelButton"), map,
                          [](Pixel q) { return q.g > q.r + 40 && q.g > q.b + 30; }),
              3000);
}

TEST(PopupScreenshot, SettingsShowOnAndOffFacesWithTheirWords) {
    Picture p;
    if (!p.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << p.gl.Error();
    PopupSetting* popup = PopupSetting::Show();
    ASSERT_NE(popup, nullptr);
    p.f.Run(0.6);
    ASSERT_TRUE(p.f.Tap(*popup->btnMusic));  // music off, sound and vibration on
    const auto image = p.Take("popup-settings.png");
    const ui::ScreenMap& map = p.system.Map();
    const auto green = [](Pixel q) { return q.g > q.r + 40 && q.g > q.b + 30; };
    const auto grey = [](Pixel q) {
        return std::abs(q.r - 93) < 12 && std::abs(q.g - 100) < 12 && std::abs(q.b - 114) < 12;
    };
    const ui::Rect sound = RectOf(*popup, "Box/Sound/Switch");
    const ui::Rect music = RectOf(*popup, "Box/Music/Switch");
    EXPECT_GT(CountPixels(image, sound, map, green), 2000);
    EXPECT_LT(CountPixels(image, sound, map, grey), 50);  // edge pixels only
    EXPECT_GT(CountPixels(image, music, map, grey), 2000);
    EXPECT_LT(CountPixels(image, music, map, green), 50);
    // Each face carries its word in white (the "ON" and "OFF" labels).
    EXPECT_GT(CountPixels(image, RectOf(*popup, "Box/Sound/Switch/On/Text"), map, White), 80);
    EXPECT_GT(CountPixels(image, RectOf(*popup, "Box/Music/Switch/Off/Text"), map, White), 80);
    // Row titles in dark ink on the light rows.
    EXPECT_GT(CountPixels(image, RectOf(*popup, "Box/Vibration/Title"), map,
                          [](Pixel q) { return q.r < 90 && q.g < 90 && q.b < 140; }),
              150);
}

TEST(PopupScreenshot, DefeatAndMessagePopupsDraw) {
    Picture p;
    if (!p.gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << p.gl.Error();
    p.f.Gm().RuntimeData->Level.Set(4);
    DefeatScreen* defeat = DefeatScreen::Show();
    ASSERT_NE(defeat, nullptr);
    auto image = p.Take("popup-defeat.png");
    // The reward in gold on the dark bar.
    EXPECT_GT(CountPixels(image, RectOf(*defeat, "Box/Reward/Amount"), p.system.Map(),
                          [](Pixel q) { return q.r > 220 && q.g > 180 && q.b < 140; }),
              150);
    defeat->Close();

    PopupNoInternet* offline = PopupNoInternet::Show();
    image = p.Take("popup-no-internet.png");
    EXPECT_GT(CountPixels(image, RectOf(*offline, "Box/Title"), p.system.Map(),
                          [](Pixel q) { return q.r > 150 && q.g < 90 && q.b < 90; }),
              150);
    offline->Close();

    PopupNotification* note = PopupNotification::Show("Progress saved", 5.0f);
    image = p.Take("popup-notification.png");
    EXPECT_GT(CountPixels(image, RectOf(*note, "Box/Message"), p.system.Map(),
                          [](Pixel q) { return q.r < 90 && q.g < 90 && q.b < 140; }),
              150);
}

}  // namespace
}  // namespace sinkhole::testing
