// ScreensScreenshotTest.cpp: the initial screen, the main screen and the upgrade popup drawn off-screen at
// 540x960 through the desktop's ImGui canvas; pictures go to the build folder and are checked structurally.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "platform/app/Screenshot.h"
#include "platform/ui/Label.h"
#include "screens/MainScreen.h"
#include "screens/PopupUpgrade.h"
#include "screens/ScreenInitialScreen.h"
#include "screens/UpgradeSpeedButton.h"
#include "uikit/OffscreenUi.h"

namespace sinkhole {
namespace {

using testing::At;
using testing::kHeight;
using testing::kWidth;
using testing::Pixel;

void Save(const char* name) {
    const std::string out = (std::filesystem::path(SINKHOLE_BINARY_DIR) / name).string();
    EXPECT_EQ(WriteFramebufferPng(out, ContentRect{0, 0, kWidth, kHeight}, kHeight), "");
}

ui::Rect ScreenRectOf(ui::WidgetSystem& system, const Component& part, const char* path) {
    system.Layout();
    return system.Map().ToScreen(ui::FindRect(part.GetTransform().Find(path)->Object())->CanvasRect());
}

// Pixels of a screen rectangle for which `pick` holds.
template <class Pick>
int Count(const std::vector<unsigned char>& image, const ui::Rect& r, Pick pick) {
    int count = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
            count += pick(At(image, x, y));
    }
    return count;
}

bool White(Pixel p) {
    return p.r > 230 && p.g > 230 && p.b > 230;
}
int Area(const ui::Rect& r) {
    return static_cast<int>(r.Size().x * r.Size().y);
}

TEST(ScreensScreenshot, InitialMainAndUpgradeScreensHaveReadableTextAt540x960) {
    testing::OffscreenUi gl;
    if (!gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << gl.Error();
    testing::ScreensFixture f;
    auto& system = f.Widgets();
    f.runtime.Level.Set(3);
    f.runtime.LevelProgressPercentage.Set(0.45f);

    ScreenInitialScreen* initial = ScreenInitialScreen::Show(false);
    ASSERT_NE(initial, nullptr);
    f.Frames(2);
    gl.Draw(system);
    {
        const auto image = gl.Pixels();
        Save("screens-initial.png");
        const ui::Rect tap = ScreenRectOf(system, *initial, "TapToPlay");
        const int ink = Count(image, tap, White);
        EXPECT_GT(ink, Area(tap) / 20);
        EXPECT_LT(ink, Area(tap) / 2);
    }

    MainScreen* main = MainScreen::Show();
    ASSERT_NE(main, nullptr);
    f.Frames(2);
    gl.Draw(system);
    {
        const auto image = gl.Pixels();
        Save("screens-main.png");
        // The level number in white on the blue badge; the progress bar's green fill on its left part only.
        const ui::Rect badge = ScreenRectOf(system, *main, "TopBar/LevelBadge");
        EXPECT_GT(Count(image, badge, White), Area(badge) / 20);
        const ui::Rect bar = ScreenRectOf(system, *main, "TopBar/Progress/Fill");
        const auto green = [](Pixel p) { return p.g > 150 && p.r < 140 && p.b < 140; };
        const ui::Rect left{bar.min, {bar.min.x + bar.Size().x * 0.4f, bar.max.y}};
        const ui::Rect right{{bar.min.x + bar.Size().x * 0.5f, bar.min.y}, bar.max};
        EXPECT_GT(Count(image, left, green), Area(left) / 2);
        EXPECT_EQ(Count(image, right, green), 0);
        const ui::Rect settings = ScreenRectOf(system, *main, "SettingButton/Caption");
        EXPECT_GT(Count(image, settings, White), 20);
    }

    f.runtime.Money.Set(1e9);
    PopupUpgrade* popup = PopupUpgrade::Show();
    ASSERT_NE(popup, nullptr);
    f.Frames(40);  // the slide-in is over
    gl.Draw(system);
    const auto image = gl.Pixels();
    Save("screens-upgrade.png");
    // The cream box at the bottom, white cards on it, and a price written in purple on each yellow tag.
    const ui::Rect box = ScreenRectOf(system, *popup, "Box");
    EXPECT_TRUE(testing::Near(At(image, static_cast<int>(box.Centre().x), static_cast<int>(box.max.y) - 18),
                              {255, 246, 229}, 12));
    for (const char* card : {"Box/Speed", "Box/Scale", "Box/Capacity"}) {
        SCOPED_TRACE(card);
        const ui::Rect price = ScreenRectOf(system, *popup, (std::string(card) + "/Buy/Money/Price").c_str());
        const int purple = Count(image, price, [](Pixel p) { return p.b > p.g + 60 && p.r < 160; });
        EXPECT_GT(purple, Area(price) / 40);
        const ui::Rect name = ScreenRectOf(system, *popup, (std::string(card) + "/Name").c_str());
        EXPECT_GT(Count(image, name, [](Pixel p) { return p.r < 90 && p.b > 60; }), Area(name) / 40);
    }
}

// The three states say what they are in words, not only by colour: a price, "FREE" with the advertisement
// sign, or the greyed price over "NOT ENOUGH".
TEST(ScreensScreenshot, UpgradeButtonStatesAreTellableWithoutColour) {
    testing::OffscreenUi gl;
    if (!gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << gl.Error();
    testing::ScreensFixture f;
    auto& system = f.Widgets();
    const auto price = [](int statLevel) {
        return testing::ScreensConfig().Game.GetLevelConfigurationDetailedByLevel(1).GetUpgradePriceByLevel(
            statLevel);
    };
    // Speed affordable; scale and capacity dearer, with every advertisement upgrade of the level used.
    f.runtime.ScaleLevel.Set(6);
    f.runtime.CapacityLevel.Set(6);
    f.runtime.Money.Set(price(1));
    ASSERT_LT(price(1), price(7));
    f.runtime.AdsUpgradeWatchedThisStage.Set(BaseMixUpgradeButton::kMaxAdsUpgradesPerStage);
    PopupUpgrade* popup = PopupUpgrade::Show();
    ASSERT_NE(popup, nullptr);
    f.Frames(40);
    gl.Draw(system);
    {
        const auto image = gl.Pixels();
        Save("screens-upgrade-disabled.png");
        const auto dark = [](Pixel p) { return p.r < 90 && p.g < 90 && p.b < 90; };
        const ui::Rect note = ScreenRectOf(system, *popup, "Box/Scale/Buy/Money/DisabledBg/Note");
        EXPECT_GT(Count(image, note, dark), Area(note) / 30);
        const ui::Rect speedBuy = ScreenRectOf(system, *popup, "Box/Speed/Buy");
        EXPECT_EQ(Count(image, speedBuy, dark), 0);  // the affordable one has no such line
    }

    popup->Close();
    f.runtime.Money.Set(0.0);
    f.runtime.AdsUpgradeWatchedThisStage.Set(0);
    PopupUpgrade::Show();
    f.Frames(40);
    gl.Draw(system);
    const auto image = gl.Pixels();
    Save("screens-upgrade-ads.png");
    for (const char* card : {"Box/Speed", "Box/Scale", "Box/Capacity"}) {
        SCOPED_TRACE(card);
        const ui::Rect free = ScreenRectOf(system, *popup, (std::string(card) + "/Buy/Ads/Text").c_str());
        EXPECT_GT(Count(image, free, White), Area(free) / 20);
    }
}

}  // namespace
}  // namespace sinkhole
