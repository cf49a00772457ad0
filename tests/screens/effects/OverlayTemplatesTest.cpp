// OverlayTemplatesTest.cpp: every overlay template loads and binds, names known pictures, and the overlay
// is readable at the smallest window.
#include <gtest/gtest.h>

#include <filesystem>

#include "OverlayFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecordingCanvas.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/WidgetSystem.h"

namespace sinkhole {
namespace {

using testing::OverlayFixture;

// Checks the overlay's templates as data and the built overlay as a layer of the interface. The
// first test instantiates the JSON files one by one under the overlay, then confirms that the
// names and widgets the overlay holds resolve. The others probe a live overlay: one asks the
// widget system whether points are blocked for touch, the other records draw calls and inspects
// text size, position and contrast without needing a GL context.
TEST(OverlayTemplates, EveryTemplateLoadsAndNamesOnlyKnownPictures) {
    OverlayFixture f;
    int seen = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(testing::SourceDir() / "data/ui/EffectOverlay")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ++seen;
        auto source = f.world.Templates().Find(name);
        // A template is looked up by its file's stem, so the two must match; a miss ends the test
        // here, before the pointer is dereferenced.
        ASSERT_NE(source, nullptr);
        GameObject& copy = f.world.Instantiate(*source, &f.overlay->GetTransform());
        for (const ui::Image* image : copy.GetComponentsInChildren<ui::Image>(true)) {
            if (!image->picture.empty()) {
                EXPECT_TRUE(ui::WidgetSystem::Of(f.world)->Icons().Has(image->picture)) << image->picture;
            }
            EXPECT_FALSE(image->raycastTarget) << "the overlay never takes a touch from the game";
        }
        f.world.Destroy(copy);
    }
    // The exact count catches a lost file, and makes adding a template a deliberate change here
    // too.
    EXPECT_EQ(seen, 8);
    // The overlay names templates that exist and binds its widgets.
    EffectOverlay& o = *f.overlay;
    EXPECT_TRUE(o.currentMoneyTransform && o.coinText && o.moneyImage && o.tokenEndPoint && o.effectRoot);
    for (const std::string& name : {o.textEffect, o.coinEffect, o.fx})
        EXPECT_NE(f.world.Templates().Find(name), nullptr);
    for (const std::string& name : o.halloweenTokens) EXPECT_NE(f.world.Templates().Find(name), nullptr);
    EXPECT_EQ(o.GetComponent<ui::UiCanvas>()->sortOrder, kEffectOverlaySortOrder);
    // The overlay has to sit strictly between two layers: effects cover popups, while
    // notifications stay on top of effects.
    EXPECT_GT(kEffectOverlaySortOrder, f.ui.gui->layerPopup->GetComponent<ui::UiCanvas>()->sortOrder);
    EXPECT_LT(kEffectOverlaySortOrder, f.ui.gui->layerNotify->GetComponent<ui::UiCanvas>()->sortOrder);
}

TEST(OverlayTemplates, TheOverlayTakesNoTouchFromTheJoystickOrThePopupsBelow) {
    OverlayFixture f;
    // The storm starts before the points are probed, so its coins are part of what is asked.
    f.overlay->ShowStormOfcoin(glm::vec2(540, 960), 100);
    auto* system = ui::WidgetSystem::Of(f.world);
    system->SetContentSize(glm::vec2(540, 960));
    for (const glm::vec2 at : {glm::vec2(270, 480), glm::vec2(60, 40), glm::vec2(500, 900)}) {
        EXPECT_FALSE(system->BlocksPointer(at));
    }
}

TEST(OverlayTemplates, TheCounterAndAmountsAreReadableAtTheSmallestWindow) {
    OverlayFixture f;
    f.runtime.Money.Set(12345.0);
    // Gives the counter a few frames to take up the new amount before the effects start.
    f.Seconds(0.05);
    f.overlay->ShowPlusPoint(250, glm::vec3(0.0f), glm::vec3(1.0f));
    f.overlay->ShowCoinCollected(glm::vec3(2.0f, 2.0f, 0.0f), 4.0);
    f.Seconds(0.1);
    ui::RecordingCanvas canvas;
    auto* system = ui::WidgetSystem::Of(f.world);
    system->Draw(canvas, glm::vec2(540, 960));
    using Kind = ui::RecordingCanvas::Kind;
    // 12345 is shortened to 12.3K, which would still read the same at 12349, once the collected
    // coin's 4 is credited.
    for (const char* text : {"12.3K", "+250", "+4.00"}) {
        SCOPED_TRACE(text);
        const auto calls = canvas.TextCalls(text);
        ASSERT_FALSE(calls.empty());
        // The same string may be drawn more than once, as an outline is; the last call ends up on
        // top and is the one to measure.
        const auto* call = calls.back();
        EXPECT_GE(call->size, 20.0f) << "text high enough to read on a 540 x 960 window";
        EXPECT_GE(call->min.x, 0.0f);
        EXPECT_LE(call->min.x, 540.0f);
        // Drawn with an outline or on a dark backing: some call before it paints a dark shape under it.
        bool dark = false;
        for (const auto& other : canvas.Calls()) {
            // Compared by address, so the search stops at this very call and not at an equal one;
            // what is painted later can't serve as backing.
            if (&other == call) break;
            // Dark means the three channels sum to less than 0.6 and the paint is more than half
            // opaque: a grey of 0.1 gives 0.3 and counts, one of 0.25 gives 0.75 and doesn't.
            const bool darkColour =
                other.colour.r + other.colour.g + other.colour.b < 0.6f && other.colour.a > 0.5f;
            if (darkColour && (other.kind == Kind::Rect || other.kind == Kind::Text)) dark = true;
        }
        EXPECT_TRUE(dark);
    }
}

}  // namespace
}  // namespace sinkhole
