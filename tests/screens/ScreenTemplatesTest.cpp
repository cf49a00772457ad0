// ScreenTemplatesTest.cpp: every play-loop panel template loads, answers its id, binds its fields, and keeps
// its text and touch targets usable on a 540x960 screen.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ScreensFixture.h"
#include "platform/ui/Label.h"
#include "screens/MainScreen.h"
#include "screens/OnTouchScreenBehavior.h"
#include "screens/PlayScreen.h"
#include "screens/PopupTutorial.h"
#include "screens/PopupUpgrade.h"
#include "screens/ScreenInitialScreen.h"
#include "screens/UpgradeCapacityButton.h"
#include "screens/UpgradeScaleButton.h"
#include "screens/UpgradeSpeedButton.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using testing::ScreensFixture;

// Instantiates the play-loop panel templates from the shipped data and measures them on a 540x960
// screen. Checks() pairs each template name with a test of its component and bound fields, and the
// first test walks that table, also comparing the panel id, the pictures and the pixel sizes of
// buttons and labels. The second test lays the upgrade popup over the main screen and compares
// rectangles. Both set the content size before anything is laid out, because the measurements
// depend on it.
constexpr float kMinTouchPixels = 48.0f;
constexpr float kMinTextPixels = 18.0f;

// A null button gives false before any field is read, so a card left unbound in the template fails
// the check instead of crashing it.
bool ButtonBound(const BaseMixUpgradeButton* b) {
    return b && b->thisButton && b->moneyUpgradeVisual && b->adsUpgradeVisual && b->levelText &&
           b->moneyText && b->moneyPurchaseButtonBackground && b->disabledMoneyPurchaseButtonBackground &&
           b->upgradeFX;
}

// The key serves twice: it finds the template and it is the expected name of the panel's id. A
// panel added here gets the size, text and picture checks as well.
const std::map<std::string, std::function<bool(GameObject&)>>& Checks() {
    static const std::map<std::string, std::function<bool(GameObject&)>> checks = {
        {"ScreenInitialScreen",
         [](GameObject& o) {
             auto* p = o.GetComponent<ScreenInitialScreen>();
             return p && p->bonusLevelGuide && o.GetComponent<OnTouchScreenBehavior>();
         }},
        {"MainScreen",
         [](GameObject& o) {
             auto* p = o.GetComponent<MainScreen>();
             // Starts false without the component, so the return below stops at `groups` and never
             // reads through a null `p`. One null entry in upgradeButtonGroup also turns it false.
             bool groups = p != nullptr;
             if (p) {
                 for (GameObject* group : p->upgradeButtonGroup) groups = groups && group;
             }
             return groups && p->levelProgressFill && p->levelText && p->noAdsButton && p->giftButton &&
                    p->settingButton && p->shopButton && p->halloweenEventButton &&
                    p->notifyEventRewardGameObject;
         }},
        {"PlayScreen", [](GameObject& o) { return o.GetComponent<PlayScreen>() != nullptr; }},
        {"PopupTutorial", [](GameObject& o) { return o.GetComponent<PopupTutorial>() != nullptr; }},
        {"PopupUpgrade",
         [](GameObject& o) {
             auto* p = o.GetComponent<PopupUpgrade>();
             return p && p->CloseButton && ButtonBound(p->upgradeSpeedButton) &&
                    ButtonBound(p->upgradeScaleButton) && ButtonBound(p->upgradecapacityButton) &&
                    p->Animator();
         }},
    };
    return checks;
}

TEST(ScreenTemplates, EachLoadsAnswersItsIdBindsItsFieldsAndStaysUsableAt540x960) {
    ScreensFixture f;
    ui::WidgetSystem& widgets = f.Widgets();
    widgets.SetContentSize({540.0f, 960.0f});
    // Converts canvas units to screen pixels. It is read after SetContentSize, since the mapping
    // follows the content size.
    const float scale = widgets.Map().scale;
    for (const auto& [name, check] : Checks()) {
        SCOPED_TRACE(name);
        auto source = f.world.Templates().Find(name);
        ASSERT_NE(source, nullptr) << "not loaded";
        GameObject& copy = f.world.Instantiate(*source, &f.gui->layerPopup->GetTransform());
        EXPECT_TRUE(check(copy));
        const UIPanel* panel = copy.GetComponent<UIPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(UiPanelTypeName(panel->GetId()), name);

        // Everything switched on, so the states shown later are measured too.
        for (ui::RectTransform* rect : copy.GetComponentsInChildren<ui::RectTransform>(true))
            rect->Object().SetActive(true);
        // Objects just switched on need a new layout before their rectangles can be measured.
        widgets.Layout();
        for (const ui::Image* image : copy.GetComponentsInChildren<ui::Image>(true)) {
            if (!image->picture.empty()) {
                EXPECT_TRUE(widgets.Icons().Has(image->picture)) << image->picture;
            }
        }
        for (const ui::Button* button : copy.GetComponentsInChildren<ui::Button>(true)) {
            // The button's own rectangle counts, not its picture or caption. At a scale of 0.5,
            // for instance, it would need 96 canvas units a side to reach 48 pixels.
            const glm::vec2 size = ui::FindRect(button->Object())->CanvasRect().Size() * scale;
            EXPECT_GE(size.x, kMinTouchPixels) << button->Object().Name();
            EXPECT_GE(size.y, kMinTouchPixels) << button->Object().Name();
        }
        for (const ui::Label* label : copy.GetComponentsInChildren<ui::Label>(true)) {
            // Scaling applied by parents shrinks text too, so CanvasScale is part of the product:
            // size 40 at scale 0.5 under a parent scaled to 0.9 gives 18 pixels, which just
            // passes.
            const float pixels = label->fontSize * scale * ui::FindRect(label->Object())->CanvasScale().y;
            EXPECT_GE(pixels, kMinTextPixels) << label->Object().Name() << " \"" << label->Text() << "\"";
            // Faded text would pass the size check and still be hard to read, so labels must be
            // practically opaque.
            EXPECT_GE(label->colour.a, 0.99f) << label->Object().Name();
        }
        // Removes this copy so that panels do not pile up in the popup layer while the loop goes
        // on.
        f.world.Destroy(copy);
    }
}

// The upgrade popup opens over the main screen while the hole stands on its pad: its close button and title
// must not lie over any of the screen's buttons (the close button covered the event button).
TEST(ScreenTemplates, TheUpgradePopupLeavesTheMainScreensButtonsClear) {
    ScreensFixture f;
    ui::WidgetSystem& widgets = f.Widgets();
    widgets.SetContentSize({540.0f, 960.0f});
    GameObject& screen =
        f.world.Instantiate(*f.world.Templates().Find("MainScreen"), &f.gui->layerScreen->GetTransform());
    GameObject& popup =
        f.world.Instantiate(*f.world.Templates().Find("PopupUpgrade"), &f.gui->layerPopup->GetTransform());
    // One layout after both panels exist, so their rectangles come from the same state.
    widgets.Layout();
    // The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to
    // 10 and 10 to 20 fail at 10 < 10.
    const auto overlap = [](const ui::Rect& a, const ui::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    MainScreen* main = screen.GetComponent<MainScreen>();
    ASSERT_NE(main, nullptr);
    for (const char* part : {"Box/CloseButton", "Box/Ribbon"}) {
        Transform* top = popup.GetTransform().Find(part);
        ASSERT_NE(top, nullptr) << part;
        // Both sides of the comparison stay in canvas units, so no pixel scale is needed here.
        const ui::Rect over = ui::FindRect(top->Object())->CanvasRect();
        for (const QFButton* button : {main->settingButton, main->shopButton, main->giftButton,
                                       main->noAdsButton, main->halloweenEventButton}) {
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(overlap(ui::FindRect(button->Object())->CanvasRect(), over))
                << button->Object().Name() << " under " << part;
        }
    }
}

}  // namespace
}  // namespace sinkhole
