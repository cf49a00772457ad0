// OverlayScreenshotTest.cpp: the overlay over a light game view at 540 x 960, drawn off-screen: a gold coin
// and white amount in the counter, a yellow "+amount" on its dark backing, coins on their way.
#include <gtest/gtest.h>

#include <filesystem>

#include "OverlayFixture.h"
#include "platform/app/Screenshot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/effects/FloatingText.h"
#include "uikit/OffscreenUi.h"

namespace sinkhole {
namespace {

using testing::At;
using testing::kHeight;
using testing::kWidth;
using testing::OffscreenUi;
using testing::Pixel;
using testing::WhitePixels;

int YellowPixels(const std::vector<unsigned char>& image, const ui::Rect& canvas, const ui::ScreenMap& map) {
    const ui::Rect screen = map.ToScreen(canvas);
    int count = 0;
    for (int y = static_cast<int>(screen.min.y); y < static_cast<int>(screen.max.y); ++y) {
        for (int x = static_cast<int>(screen.min.x); x < static_cast<int>(screen.max.x); ++x) {
            const Pixel p = At(image, x, y);
            if (p.r > 200 && p.g > 180 && p.b < 140) ++count;
        }
    }
    return count;
}

TEST(OverlayScreenshot, CounterAndAmountsStandOutOverALightView) {
    OffscreenUi gl;
    if (!gl.Ok()) GTEST_SKIP() << "no off-screen GL: " << gl.Error();
    testing::OverlayFixture f;
    GameObject& view = f.world.CreateObject("View", &f.ui.gui->layerScreen->GetTransform());
    view.AddComponent<ui::RectTransform>().Stretch();
    auto& sky = view.AddComponent<ui::Image>();
    // The gradient can't pass for the colours tested below. Its blue runs from 255 down to about
    // 128, above the gold limit of 80, and where it drops under the yellow limit of 140 its red is
    // near 146, well short of 200.
    sky.gradient = true;
    sky.colour = glm::vec4(0.80f, 0.92f, 1.0f, 1.0f);
    sky.colourBottom = glm::vec4(0.55f, 0.80f, 0.50f, 1.0f);
    sky.raycastTarget = false;

    f.runtime.Money.Set(125430.0);
    f.overlay->ShowPlusPoint(1250, glm::vec3(0.0f, -2.0f, 0.0f), glm::vec3(1.0f));
    f.overlay->ShowStormOfcoin(glm::vec2(540, 700), 12000);
    f.overlay->ShowTokenCollected(HalloweenTokenType::Type2, nullptr);
    // Long enough for the effects to get going, short enough that the plus amount is still there
    // to be measured.
    f.Seconds(0.3);
    auto& system = *ui::WidgetSystem::Of(f.world);
    gl.Draw(system);
    const auto image = gl.Pixels();
    EXPECT_EQ(
        WriteFramebufferPng((std::filesystem::path(SINKHOLE_BINARY_DIR) / "effect-overlay.png").string(),
                            ContentRect{0, 0, kWidth, kHeight}, kHeight),
        "");

    // Brings the widget rectangles up to date before they are used to pick pixels from the image
    // already read.
    system.Layout();
    const ui::Rect icon = system.Map().ToScreen(f.overlay->currentMoneyTransform->CanvasRect());
    const Pixel gold = At(image, static_cast<int>(icon.Centre().x) - 8, static_cast<int>(icon.Centre().y));
    EXPECT_GT(gold.r, 200);
    EXPECT_LT(gold.b, 80);
    const ui::Rect amount = ui::FindRect(f.overlay->coinText->Object())->CanvasRect();
    EXPECT_GT(WhitePixels(image, amount, system.Map()), 150) << "the amount is drawn in white letters";
    for (FloatingText* text : f.world.FindObjectsOfType<FloatingText>()) {
        const ui::Rect box = ui::FindRect(text->Object())->CanvasRect();
        EXPECT_GT(YellowPixels(image, box, system.Map()), 150) << "the plus amount shows on its backing";
    }
}

}  // namespace
}  // namespace sinkhole
