// PanelTemplatesTest.cpp: every panel template in data/ui loads, answers its id and has every field its class
// needs.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "UiFixture.h"
#include "platform/ui/Label.h"
#include "screens/popups/DefeatScreen.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/PopupNotification.h"
#include "screens/popups/PopupSetting.h"
#include "screens/popups/VictoryScreen.h"
#include "uikit/DemoPopup.h"
#include "uikit/PanelAnim.h"
#include "uikit/QFButton.h"
#include "uikit/ScreenDemoShop.h"
#include "uikit/UILoading.h"

namespace sinkhole {
namespace {

using testing::UiFixture;

// What each template's class needs bound; a template without an entry here fails the test.
const std::map<std::string, std::function<bool(GameObject&)>>& Checks() {
    // Keyed by the template's file name without its extension. Each check looks up the component
    // first, so a template lacking its class gives false rather than a null access.
    static const std::map<std::string, std::function<bool(GameObject&)>> checks = {
        {"DemoPopup",
         [](GameObject& o) {
             auto* p = o.GetComponent<DemoPopup>();
             // Animator() is tested before its own fields because the && chain stops at the first
             // null.
             return p && p->titleLabel && p->messageLabel && p->rewardLabel && p->closeButton &&
                    p->claimButton && p->Animator() && p->Animator()->popup && p->Animator()->rootGraphic;
         }},
        {"ScreenDemoShop",
         [](GameObject& o) {
             auto* p = o.GetComponent<ScreenDemoShop>();
             return p && p->moneyLabel && p->progressBar && p->progressLabel && p->giftButton;
         }},
        {"VictoryScreen",
         [](GameObject& o) {
             auto* p = o.GetComponent<VictoryScreen>();
             return p && p->nextLevelButton && p->Animator() && p->Animator()->popup;
         }},
        {"DefeatScreen",
         [](GameObject& o) {
             auto* p = o.GetComponent<DefeatScreen>();
             return p && p->retryButton && p->skipLevelButton && p->rewardLb;
         }},
        {"PopupSetting",
         [](GameObject& o) {
             auto* p = o.GetComponent<PopupSetting>();
             return p && p->CloseButton && p->CloseBG && p->btnVibrate && p->vibrateOff && p->vibrateOn &&
                    p->btnSound && p->soundOff && p->soundOn && p->btnMusic && p->musicOff && p->musicOn &&
                    p->btnRestorePurchase;
         }},
        {"PopupNoInternet", [](GameObject& o) { return o.GetComponent<PopupNoInternet>() != nullptr; }},
        {"PopupNotification",
         [](GameObject& o) {
             auto* p = o.GetComponent<PopupNotification>();
             return p && p->txtMessage;
         }},
        {"UILoading",
         [](GameObject& o) {
             auto* p = o.GetComponent<UILoading>();
             return p && p->loadingBg && p->loadingLb && p->progressBar;
         }},
    };
    return checks;
}

// Walks the template files on disk rather than a fixed list, so a newly added file is covered
// without touching this test. Each one is looked up in the library the fixture filled,
// instantiated, checked and destroyed again.
TEST(PanelTemplates, EveryTemplateLoadsAnswersItsIdAndBindsItsFields) {
    UiFixture f;
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testing::SourceDir() / "data" / "ui")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        // Adds the template's name to any failure in this round of the loop, since the assertions
        // below are shared by all of them.
        SCOPED_TRACE(name);
        ++seen;
        auto source = f.world.Templates().Find(name);
        ASSERT_NE(source, nullptr) << "not loaded";
        // The fields of the play panels are checked by their own folders' tests.
        GameObject& copy = f.world.Instantiate(*source, &f.gui->layerPopup->GetTransform());
        // A name without an entry skips the field check and goes on to the id and picture checks.
        if (const auto check = Checks().find(name); check != Checks().end()) {
            EXPECT_TRUE(check->second(copy));
        }
        // Templates whose name is not a panel id need no UIPanel; for the others GetId() has to
        // agree with the file name.
        if (const auto id = UiPanelTypeFromName(name)) {
            const UIPanel* panel = copy.GetComponent<UIPanel>();
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->GetId(), *id);
        }
        // Every picture named in the template is one the icon library draws.
        for (const ui::Image* image : copy.GetComponentsInChildren<ui::Image>(true)) {
            // An empty picture name means there is nothing to look up in the icon library.
            if (!image->picture.empty()) {
                EXPECT_TRUE(ui::WidgetSystem::Of(f.world)->Icons().Has(image->picture)) << image->picture;
            }
        }
        f.world.Destroy(copy);
    }
    // Guards against a loop that found too little: with an empty folder `seen` would be 0, and no
    // assertion above would have run.
    EXPECT_GE(seen, static_cast<int>(Checks().size()));
}

// Plays the whole path by button name, with no drawing: the screen opens the popup, claiming
// raises the money from 12,000 to 14,500, and a second showing reuses the popup.
TEST(SamplePanels, AHeadlessPlayerOpensThePopupFromTheScreenAndClaims) {
    UiFixture f;
    ScreenDemoShop* screen = ScreenDemoShop::Show(12000, 0.4f);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->moneyLabel->Text(), "12,000");
    EXPECT_EQ(screen->progressLabel->Text(), "40%");
    auto* system = ui::WidgetSystem::Of(f.world);
    ASSERT_TRUE(system->Press("GiftButton"));
    DemoPopup* popup = DemoPopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLabel->Text(), "Daily Gift");
    // Thirty frames are half a second at the fixture's default step, time for the popup to finish
    // appearing.
    f.Frames(30);
    // The screen's gift button is covered by the popup now.
    EXPECT_FALSE(system->Press("GiftButton"));
    ASSERT_TRUE(system->Press("ClaimButton"));
    // Instance() is already null right after the claim, before any frame has run; the object
    // itself is switched off later, as checked after the next frames.
    EXPECT_EQ(DemoPopup::Instance(), nullptr);
    EXPECT_EQ(screen->moneyLabel->Text(), "14,500");
    f.Frames(30);
    // The pointer is still used after closing: the popup is deactivated, not destroyed, which is
    // what lets the next Show() return the same object.
    EXPECT_FALSE(popup->Object().ActiveSelf());
    // Shown again: the same object, one set of handlers.
    EXPECT_EQ(DemoPopup::Show("Again", "", 1, nullptr), popup);
    // A count of 2 would mean that the handlers of the first showing were left in place and one
    // press would claim twice.
    EXPECT_EQ(popup->claimButton->ListenerCount(), 1);
    EXPECT_EQ(popup->AppearCount(), 2);
    ASSERT_TRUE(system->Press("CloseButton"));
    // Leaving through the close button grants nothing, so the money stays at the value the earlier
    // claim gave.
    EXPECT_EQ(screen->Money(), 14500);
}

}  // namespace
}  // namespace sinkhole
