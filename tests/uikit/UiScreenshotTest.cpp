// UiScreenshotTest.cpp: the sample popup over the sample screen, drawn off-screen through the desktop's ImGui
// canvas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "OffscreenUi.h"
#include "UiFixture.h"
#include "platform/app/Screenshot.h"
#include "uikit/DemoPopup.h"
#include "uikit/ScreenDemoShop.h"

namespace sinkhole {
namespace {

using testing::At;
using testing::kHeight;
using testing::kWidth;
using testing::Near;
using testing::OffscreenUi;
using testing::Pixel;
using testing::WhitePixels;

TEST(UiScreenshot, SamplePopupOverTheSampleScreenHasReadableText) {
    OffscreenUi gl;
    if (!gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << gl.Error();
    testing::UiFixture f;
    ScreenDemoShop::Show(125430, 0.65f);
    f.Frames(2);
    auto& system = *ui::WidgetSystem::Of(f.world);
    gl.Draw(system);
    {
        const auto screen = gl.Pixels();
        // The coin of the money bar is drawn in gold at the top left.
        const ui::Rect coin = system.Map().ToScreen(
            ui::FindRect(ScreenDemoShop::Instance()->GetTransform().Find("TopBar/Coin")->Object())
                ->CanvasRect());
        const Pixel gold =
            At(screen, static_cast<int>(coin.Centre().x) - 8, static_cast<int>(coin.Centre().y));
        EXPECT_GT(gold.r, 200);
        EXPECT_LT(gold.b, 80);
        if (const char* docs = std::getenv("SINKHOLE_UPDATE_DOCS"); docs && *docs) {
            EXPECT_EQ(WriteFramebufferPng((testing::SourceDir() / "docs" / "ui-sample-screen.png").string(),
                                          ContentRect{0, 0, kWidth, kHeight}, kHeight),
                      "");
        }
    }
    DemoPopup* popup = DemoPopup::Show("Daily Gift", "Come back every day for more!", 2500, nullptr);
    ASSERT_NE(popup, nullptr);
    f.Frames(40);  // the popup's scale-in is over
    gl.Draw(system);
    const auto image = gl.Pixels();

    const std::string out = (std::filesystem::path(SINKHOLE_BINARY_DIR) / "ui-sample-popup.png").string();
    const ContentRect all{0, 0, kWidth, kHeight};
    EXPECT_EQ(WriteFramebufferPng(out, all, kHeight), "");
    if (const char* docs = std::getenv("SINKHOLE_UPDATE_DOCS"); docs && *docs) {
        EXPECT_EQ(WriteFramebufferPng((testing::SourceDir() / "docs" / "ui-sample-popup.png").string(), all,
                                      kHeight),
                  "");
    }

    // The popup's cream box sits in the middle; the screen's sky shows, dimmed, around it.
    EXPECT_TRUE(Near(At(image, 90, 400), {255, 246, 229}, 12));
    const Pixel corner = At(image, 8, 8);
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 128);
    EXPECT_GT(corner.b, corner.r);
    // White text in the title ribbon and on the claim button: letters, not an empty bar.
    system.Layout();
    const auto rectOf = [&](const char* path) {
        return ui::FindRect(popup->GetTransform().Find(path)->Object())->CanvasRect();
    };
    const ui::Rect ribbon = rectOf("Box/Ribbon");
    const int ribbonArea =
        static_cast<int>(ribbon.Size().x * ribbon.Size().y * system.Map().scale * system.Map().scale);
    const int titleInk = WhitePixels(image, ribbon, system.Map());
    EXPECT_GT(titleInk, ribbonArea / 40);
    EXPECT_LT(titleInk, ribbonArea / 2);
    EXPECT_GT(WhitePixels(image, rectOf("Box/ClaimButton"), system.Map()), 200);
}

}  // namespace
}  // namespace sinkhole
