// MainScreenTest.cpp: the main screen's level number and progress, the first level's buff groups, the no-ads
// button and the buttons that open other pieces' popups.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/EventGlobalManager.h"
#include "gameplay/ISiteVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/MainScreen.h"
#include "screens/popups/PopupSetting.h"
#include "uikit/QFButton.h"

namespace sinkhole {
namespace {

using testing::ScreensFixture;

// Changes runtime data, dispatches a purchase event or taps buttons, then reads what the main
// screen shows. Groups packs the visibility of the three upgrade groups into one value for a
// single comparison, and RecordingVisitor stands in for the hole to log shop visits. Data changes
// are checked with no frame between, so the screen must react within the setter or the dispatch.
std::array<bool, 3> Groups(const MainScreen& screen) {
    return {screen.upgradeButtonGroup[0]->ActiveSelf(), screen.upgradeButtonGroup[1]->ActiveSelf(),
            screen.upgradeButtonGroup[2]->ActiveSelf()};
}

// Keeps a list instead of a flag, so a repeated call or a stray false would also fail the
// comparison with a single true.
class RecordingVisitor final : public ISiteVisitor {
public:
    std::vector<bool> shop;
    void EnterSellingSite(bool) override {}
    void EnterShoppingSite(bool enter) override { shop.push_back(enter); }
    void EnterUpgradingSite(bool) override {}
};

// Values set before Show test the first fill of the widgets; those set after it test that the open
// screen keeps following.
TEST(MainScreen, LevelNumberAndProgressFollowTheRuntimeData) {
    ScreensFixture f;
    f.runtime.Level.Set(4);
    f.runtime.LevelProgressPercentage.Set(0.25f);
    MainScreen* screen = MainScreen::Show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->levelText->Text(), "4");
    EXPECT_FLOAT_EQ(screen->levelProgressFill->FillAmount(), 0.25f);
    f.runtime.LevelProgressPercentage.Set(0.8f);
    f.runtime.Level.Set(5);
    EXPECT_FLOAT_EQ(screen->levelProgressFill->FillAmount(), 0.8f);
    EXPECT_EQ(screen->levelText->Text(), "5");
}

// The groups stand in the order speed, scale, capacity. A counter above 0 shows its group, so
// capacity at 1 is already enough.
TEST(MainScreen, OnTheFirstLevelEachUpgradeGroupShowsOnlyWhileItsBuffRuns) {
    ScreensFixture f;
    f.runtime.Level.Set(1);
    MainScreen* screen = MainScreen::Show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Groups(*screen), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(screen->TrackedBuffs(), 3u);
    f.runtime.ScaleBuffCounter.Set(30);
    EXPECT_EQ(Groups(*screen), (std::array<bool, 3>{false, true, false}));
    f.runtime.CapacityBuffCounter.Set(1);
    f.runtime.ScaleBuffCounter.Set(0);
    EXPECT_EQ(Groups(*screen), (std::array<bool, 3>{false, false, true}));
    f.runtime.SpeedBuffCounter.Set(5);
    EXPECT_EQ(Groups(*screen), (std::array<bool, 3>{true, false, true}));

    // Closed: the buff watch stops; shown on level 2: every group shows and no counter is watched.
    screen->Close();
    EXPECT_EQ(screen->TrackedBuffs(), 0u);
    f.runtime.Level.Set(2);
    // Speed drops to 0 while the screen is closed, and its group must still show on level 2, where
    // the counters no longer decide.
    f.runtime.SpeedBuffCounter.Set(0);
    ASSERT_EQ(MainScreen::Show(), screen);
    EXPECT_EQ(Groups(*screen), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(screen->TrackedBuffs(), 0u);
    f.runtime.CapacityBuffCounter.Set(0);
    EXPECT_EQ(Groups(*screen), (std::array<bool, 3>{true, true, true}));
}

TEST(MainScreen, TheNoAdsButtonHidesAtOnceWhenTheNoAdsPurchaseCompletesAndStaysHidden) {
    ScreensFixture f;
    EventGlobalManager& events = f.world.CreateObject("Events").AddComponent<EventGlobalManager>();
    MainScreen* screen = MainScreen::Show();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->noAdsButton->Object().ActiveSelf());
    // Set before the dispatch, so a handler that reads the flag during the event already finds
    // advertisements off.
    f.remote.shouldShowAds = false;  // what the purchase leaves behind: advertisements are off
    events.OnPurchaseNoAds.Dispatch();
    EXPECT_FALSE(screen->noAdsButton->Object().ActiveSelf());
    // Showing the screen again must not bring the button back, so the state has to hold beyond the
    // one event.
    screen->Close();
    MainScreen::Show();
    EXPECT_FALSE(screen->noAdsButton->Object().ActiveSelf());
}

TEST(MainScreen, MenuButtonsOpenTheirPopupsAndTheShopTellsTheHole) {
    ScreensFixture f;
    RecordingVisitor hole;
    f.links->Hooks().hole = [&hole] { return &hole; };
    MainScreen* screen = MainScreen::Show();
    ASSERT_NE(screen, nullptr);
    struct Case {
        QFButton* button;
        UiPanelType popup;
    };
    const Case cases[] = {{screen->shopButton, UiPanelType::PopupShop},
                          {screen->giftButton, UiPanelType::PopupGift},
                          {screen->halloweenEventButton, UiPanelType::PopupHalloweenEvent},
                          {screen->noAdsButton, UiPanelType::PopupOfferNoAds}};
    screen->NotifyEventReward();
    EXPECT_TRUE(screen->notifyEventRewardGameObject->ActiveSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(UiPanelTypeName(c.popup));
        f.AddStandInPanel(c.popup);
        ASSERT_TRUE(f.Tap(*c.button));
        ASSERT_NE(f.StandIn(c.popup), nullptr);
        EXPECT_EQ(f.StandIn(c.popup)->appears, 1);
        EXPECT_EQ(f.gui->GetTopPopup(), f.StandIn(c.popup));
        // Closed so that it neither covers the next button nor remains the top popup when the next
        // case looks.
        f.StandIn(c.popup)->Close();
    }
    // A single true after four popups: the shop button alone told the hole, and closing the popup
    // sent nothing further.
    EXPECT_EQ(hole.shop, std::vector<bool>{true});
    // Settings: the click sound, then the settings popup.
    f.Frames(3);  // past the sound player's mixing window
    // The earlier taps may have played this sound as well, so only the difference counts.
    const int clicks = f.Played("button");
    ASSERT_TRUE(f.Tap(*screen->settingButton));
    EXPECT_NE(PopupSetting::Instance(), nullptr);
    EXPECT_EQ(f.Played("button"), clicks + 1);
    EXPECT_FALSE(screen->notifyEventRewardGameObject->ActiveSelf());
}

}  // namespace
}  // namespace sinkhole
