// SkinGameTest.cpp: skins in the running game on a real data folder: a skin unlocked in the shop by
// advertisements is worn and still worn after a restart; the special offer grants and saves its skin when
// the advertisement's reward arrives (a quit during the picture's flight keeps it) and no tap on it starts
// play; a claimed skin takes exactly the advertisements it needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/RuntimeData.h"
#include "game/SkinWardrobe.h"
#include "gameplay/hole/HoleSkin.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/MainScreen.h"
#include "screens/PopupGameFixture.h"
#include "screens/PopupShop.h"
#include "screens/PopupSpecialOffer.h"
#include "screens/ScreenInitialScreen.h"
#include "screens/ShopController.h"
#include "screens/ShopItem.h"
#include "uikit/QFButton.h"

namespace sinkhole::test {
namespace {

struct SkinGame : PopupGame {
    SkinGame() : PopupGame("skins") {}
    int Worn() { return game->Gm().RuntimeData->CurrentSkin.Value(); }
    int Shown() { return game->app->Hole()->Parts().skin->ShownSkin(); }
    bool Playing() { return MainScreen::Instance() != nullptr; }
};

// Skin 15 needs two advertisements: the shop counts them, wears the skin with the second and marks it; after
// a quit and a new start the skin is still owned, worn and on the hole.
TEST(SkinShop, ASkinUnlockedByAdvertisementsIsWornAndStillWornAfterARestart) {
    SkinGame g;
    g.Launch();
    g.StartPlay();
    ASSERT_TRUE(g.Playing());
    const int before = g.Worn();
    g.Tap(*MainScreen::Instance()->shopButton);
    g.Frames(0.6);
    ASSERT_NE(PopupShop::Instance(), nullptr);
    ShopItem& item = *PopupShop::Instance()->shop->Item(15);
    ASSERT_EQ(g.User().AdsNeededForSkin(15), 2);
    EXPECT_EQ(item.adsButtonText->Text(), "0/2");
    EXPECT_FALSE(item.selectButton->Object().ActiveSelf());
    g.Tap(*item.adsButton);
    EXPECT_EQ(item.adsButtonText->Text(), "1/2");
    EXPECT_EQ(g.Worn(), before);
    g.Tap(*item.adsButton);
    EXPECT_EQ(item.adsButtonText->Text(), "1/2") << "not while the first advertisement still shows";
    g.game->ads->Finish();
    g.Frames(0.2);
    g.Tap(*item.adsButton);
    g.game->ads->Finish();
    EXPECT_TRUE(IsSkinOwned(g.User(), 15));
    EXPECT_EQ(g.Worn(), 15);
    EXPECT_TRUE(item.Marked());
    EXPECT_FALSE(PopupShop::Instance()->shop->Item(before)->Marked()) << "the old skin lost its mark";
    g.Tap(*PopupShop::Instance()->CloseButton);
    g.Frames(0.6);
    EXPECT_EQ(g.Shown(), 15);

    g.Quit();
    g.Launch();
    EXPECT_TRUE(IsSkinOwned(g.User(), 15));
    EXPECT_EQ(g.User().AdsWatchedForSkin(15), 2);
    EXPECT_EQ(g.Worn(), 15);
    EXPECT_EQ(g.User().CurrentOutfit, 15);
    EXPECT_EQ(g.Shown(), 15) << "the hole wears it from the start";
}

// The offer on the initial screen: taps on its picture and its buttons never start play; its advertisement's
// reward grants, wears and saves skin 15 at once, so a quit while the picture still flies keeps it; the next
// offer is skin 16, and declining it grants nothing.
TEST(SpecialOffer, TheSkinIsSavedWhenTheRewardArrivesAndNoTapOnTheOfferStartsPlay) {
    SkinGame g;
    g.Launch();
    ASSERT_NE(ScreenInitialScreen::Instance(), nullptr);
    PopupSpecialOffer* offer = PopupSpecialOffer::Show();
    ASSERT_NE(offer, nullptr);
    g.Frames(0.6);
    ASSERT_EQ(offer->reward, 15);
    EXPECT_FALSE(IsSkinOwned(g.User(), 15));
    // Above its advertisement button, on the panel (no button there).
    const glm::vec2 onPanel = g.Centre(*offer->claimAdsButton) - glm::vec2(0.0f, 120.0f);
    ASSERT_EQ(ui::WidgetSystem::Of(g.game->GetWorld())->ButtonAt(onPanel), nullptr);
    g.TapAt(onPanel);
    g.Frames(0.3);
    EXPECT_FALSE(g.Playing()) << "a tap on the offer's panel";
    g.Tap(*offer->claimAdsButton);
    EXPECT_TRUE(IsSkinOwned(g.User(), 15)) << "granted with the reward, before the advertisement ends";
    EXPECT_EQ(g.Worn(), 15);
    g.Frames(0.3);  // the picture is on its way to the hole
    EXPECT_FALSE(g.Playing()) << "a tap on the advertisement button";

    g.Quit();
    g.Launch();
    EXPECT_TRUE(IsSkinOwned(g.User(), 15)) << "kept across the quit";
    EXPECT_EQ(g.Worn(), 15);
    EXPECT_EQ(g.Shown(), 15);

    // A new run starts its search at 15 again: 15 is owned, so 16 is offered.
    offer = PopupSpecialOffer::Show();
    ASSERT_NE(offer, nullptr);
    g.Frames(0.6);
    ASSERT_EQ(offer->reward, 16);
    g.Tap(*offer->claimButton);
    g.Frames(0.6);
    EXPECT_EQ(PopupSpecialOffer::Instance(), nullptr);
    EXPECT_FALSE(IsSkinOwned(g.User(), 16));
    EXPECT_EQ(g.Worn(), 15);
    EXPECT_FALSE(g.Playing()) << "a tap on the offer's close button";
    ASSERT_NE(ScreenInitialScreen::Instance(), nullptr);
}

// A claimed skin (the chest's gifts, the offer, the seasonal prize) takes exactly the advertisements it
// needs, is worn and saved; an index outside the list claims nothing.
TEST(SkinWardrobe, AClaimTakesEachSkinsOwnCountAndAnIndexOutsideTheListNothing) {
    SkinGame g;
    g.Launch();
    GameManager& gm = g.game->Gm();
    for (const int skin : {0, 5, 7, 13, 26}) {
        SCOPED_TRACE(skin);
        EXPECT_TRUE(ClaimSkin(gm, skin));
        EXPECT_EQ(g.User().AdsWatchedForSkin(skin), g.User().AdsNeededForSkin(skin));
        EXPECT_EQ(g.Worn(), skin);
    }
    EXPECT_EQ(g.User().AdsWatchedForSkin(5), 4) << "skin 5 needs four advertisements";
    for (const int skin : {-1, 27}) {
        EXPECT_FALSE(ClaimSkin(gm, skin)) << skin;
        EXPECT_FALSE(WearSkin(gm, skin)) << skin;
    }
    EXPECT_FALSE(WearSkin(gm, 20)) << "not owned";
    EXPECT_EQ(g.Worn(), 26);
    g.Quit();
    g.Launch();
    EXPECT_EQ(g.Worn(), 26);
    EXPECT_EQ(g.User().AdsWatchedForSkin(13), g.User().AdsNeededForSkin(13));
}

}  // namespace
}  // namespace sinkhole::test
