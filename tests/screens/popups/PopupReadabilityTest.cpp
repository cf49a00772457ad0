// PopupReadabilityTest.cpp: at 540x960 every text of the popups is large enough and stands out from what
// it is drawn on, every button is a comfortable touch target, and the switch faces say ON or OFF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PopupFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "screens/popups/PopupSetting.h"
#include "uikit/GUIManager.h"

namespace sinkhole::testing {
namespace {

// Creates the popups named by PopupTemplateNames one after another on a 540x960 content area and
// measures them without drawing a pixel. For each one, Layout runs after the panel is created and
// before its rectangles are read. Labels are then checked for font size in screen pixels and for
// contrast against the image Backdrop finds beneath them, and buttons for their shorter side. The
// second test opens the settings popup and reads the words on its six switch faces.
constexpr float kMinTextPixels = 20.0f;
constexpr float kMinTouchPixels = 48.0f;
constexpr double kMinContrast = 4.5;

// Relative luminance: each channel is made linear before weighting, so black gives 0 and white 1.
// Alpha plays no part.
double Luminance(glm::vec4 c) {
    const auto channel = [](float v) {
        return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(glm::vec4 a, glm::vec4 b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// The colour under a label: the nearest object at or above it with a mostly opaque picture-less image.
const ui::Image* Backdrop(const GameObject& object) {
    // The walk starts at the label's own object, so an image beside the label counts before its
    // parents do.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const ui::Image* image = t->Object().GetComponent<ui::Image>();
        // With a picture the colour field alone does not tell what is seen, and a mostly
        // transparent image lets its parent's colour through; both are passed over.
        if (image != nullptr && image->picture.empty() && image->colour.a > 0.6f) return image;
    }
    return nullptr;
}

TEST(PopupReadability, TextSizeContrastAndTouchTargetsAt540x960) {
    PopupFixture f;
    ui::WidgetSystem& system = f.Widgets();
    system.SetContentSize({540.0f, 960.0f});
    GUIManager& gui = *GUIManager::Of(f.GetWorld());
    for (const std::string& name : PopupTemplateNames()) {
        SCOPED_TRACE(name);
        UIPanel* panel = gui.NewPanel(*UiPanelTypeFromName(name));
        ASSERT_NE(panel, nullptr);
        system.Layout();
        int labels = 0;
        for (const ui::Label* label : panel->Object().GetComponentsInChildren<ui::Label>(true)) {
            SCOPED_TRACE(label->Object().Name() + " \"" + label->Text() + "\"");
            ++labels;
            const ui::RectTransform* rect = ui::FindRect(label->Object());
            EXPECT_GE(label->ScreenFontSize(system.Map(), rect->CanvasScale().y, 0.0f), kMinTextPixels);
            const ui::Image* under = Backdrop(label->Object());
            // ASSERT and not EXPECT, since the next line dereferences the pointer. A label without
            // a backdrop ends the whole test.
            ASSERT_NE(under, nullptr);
            EXPECT_GE(Contrast(label->colour, under->colour), kMinContrast);
        }
        // Without this a panel with no labels would pass, because the loop above would check
        // nothing.
        EXPECT_GT(labels, 0);
        for (const ui::Button* button : panel->Object().GetComponentsInChildren<ui::Button>(true)) {
            SCOPED_TRACE(button->Object().Name());
            const glm::vec2 size = system.Map().ToScreen(ui::FindRect(button->Object())->CanvasRect()).Size();
            // The shorter side decides: a 200x40 button fails on its 40.
            EXPECT_GE(std::min(size.x, size.y), kMinTouchPixels);
        }
        panel->Close();
    }
}

TEST(PopupReadability, EverySwitchFaceSaysItsState) {
    PopupFixture f;
    PopupSetting* popup = PopupSetting::Show();
    ASSERT_NE(popup, nullptr);
    const std::pair<GameObject*, const char*> faces[] = {
        {popup->soundOn, "ON"},   {popup->soundOff, "OFF"}, {popup->musicOn, "ON"},
        {popup->musicOff, "OFF"}, {popup->vibrateOn, "ON"}, {popup->vibrateOff, "OFF"},
    };
    for (const auto& [face, text] : faces) {
        ASSERT_NE(face, nullptr);
        std::vector<std::string> texts;
        for (const ui::Label* label : face->GetComponentsInChildren<ui::Label>(true))
            texts.push_back(label->Text());
        // Comparing whole lists also fails a face with no label or with a second one.
        EXPECT_EQ(texts, std::vector<std::string>{text}) << face->Name();
    }
}

}  // namespace
}  // namespace sinkhole::testing
