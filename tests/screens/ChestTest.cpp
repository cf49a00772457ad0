// ChestTest.cpp: the chest in the running game: its gifts are granted when claimed (and kept across a quit
// during their flight), their pictures, and the flights to the hole and to the buff's button.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/RuntimeData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetSystem.h"
#include "screens/BaseAdsButton.h"
#include "screens/MainScreen.h"
#include "screens/PopupGameFixture.h"
#include "screens/PopupSpecialBuff.h"
#include "screens/SkinIcons.h"
#include "screens/effects/EffectOverlay.h"
#include "screens/effects/GiftFlight.h"
#include "uikit/QFButton.h"

namespace sinkhole::test {
namespace {

struct ChestGame : PopupGame {
    ChestGame() : PopupGame("chest") {}
    // Starts the game on the data folder and the first level's play.
    void Launch() {
        PopupGame::Launch();
        StartPlay();
    }
    int GiftsInFlight() {
        EffectOverlay* overlay = EffectOverlay::Instance();
        return overlay == nullptr
                   ? 0
                   : static_cast<int>(overlay->Object().GetComponentsInChildren<GiftFlight>().size());
    }
};

void ExpectNear(glm::vec2 a, glm::vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1.0f);
    EXPECT_NEAR(a.y, b.y, 1.0f);
}

// A new player's first chest holds a skin in its free box: claimed, the skin is owned, worn and saved at
// once, and a copy of the box flies to the hole. Quitting during the flight keeps the skin.
TEST(Chest, TheFreeSkinGiftIsGrantedWhenClaimedAndItsBoxFliesToTheHole) {
    ChestGame g;
    g.Launch();
    int handedBack = 0;
    PopupSpecialBuff* chest = PopupSpecialBuff::Show([&handedBack] { ++handedBack; });
    ASSERT_NE(chest, nullptr);
    g.Frames(0.5);
    ASSERT_TRUE(chest->isNormalSkinGift) << "the first chest holds a skin";
    const int skin = chest->normalSkin;
    ASSERT_GE(skin, 0);
    EXPECT_EQ(chest->normalRewardImage->picture, SkinIconName(skin));
    EXPECT_FALSE(chest->normalRewardLabel->ActiveSelf()) << "no amount under a skin";
    EXPECT_LT(g.User().AdsWatchedForSkin(skin), g.User().AdsNeededForSkin(skin));

    g.Tap(*chest->claimButton);
    EXPECT_EQ(g.User().AdsWatchedForSkin(skin), g.User().AdsNeededForSkin(skin));
    EXPECT_EQ(g.game->Gm().RuntimeData->CurrentSkin.Value(), skin);
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(chest->Flights(), 1);
    const auto hole = EffectOverlay::Instance()->HoleCanvasPosition();
    ASSERT_TRUE(hole.has_value());
    ExpectNear(chest->LastFlightTarget(), *hole);
    EXPECT_FALSE(chest->normalRewardRoot->Object().ActiveSelf()) << "the box left with the flight";
    g.Frames(0.5);
    EXPECT_EQ(g.GiftsInFlight(), 1);

    g.Quit();  // mid-flight
    g.Launch();
    EXPECT_EQ(g.User().AdsWatchedForSkin(skin), g.User().AdsNeededForSkin(skin)) << "kept across the quit";
    EXPECT_EQ(g.game->Gm().RuntimeData->CurrentSkin.Value(), skin);
    EXPECT_FALSE(g.User().FirstTimeChest);
}

// A buff in the advertisement box (free on level 1): granted with the claim for at least 60 s, shown in the
// box by the buff's picture, and its box flies to that buff's button on the main screen; the chest opens
// with its burst and closes a second later.
TEST(Chest, ABuffGiftIsGrantedWhenClaimedAndFliesToItsButton) {
    ChestGame g;
    g.Launch();
    PopupSpecialBuff* chest = PopupSpecialBuff::Show(nullptr);
    ASSERT_NE(chest, nullptr);
    for (int i = 0; i < 100 && chest->adsGift != 2; ++i) {
        chest->generatedGift = false;  // a new chest, as after a claim
        chest = PopupSpecialBuff::Show(nullptr);
    }
    ASSERT_EQ(chest->adsGift, 2);
    const int kind = chest->buffGift;
    g.Frames(0.5);
    EXPECT_EQ(chest->specialRewardImage->picture, chest->buffList[static_cast<std::size_t>(kind)]);
    EXPECT_FALSE(chest->specialRewardLabel->ActiveSelf());

    g.Tap(*chest->claimAdsButton);
    RuntimeData& runtime = *g.game->Gm().RuntimeData;
    const int seconds = kind == 0   ? runtime.CapacityBuffCounter.Value()
                        : kind == 1 ? runtime.SpeedBuffCounter.Value()
                                    : runtime.ScaleBuffCounter.Value();
    EXPECT_GE(seconds, 59);  // the one-second tick may have run once
    BaseAdsButton* target = nullptr;
    for (BaseAdsButton* button :
         MainScreen::Instance()->Object().GetComponentsInChildren<BaseAdsButton>(true)) {
        const bool match = (kind == 0 && dynamic_cast<CapacityAdsButton*>(button) != nullptr) ||
                           (kind == 1 && dynamic_cast<SpeedAdsButton*>(button) != nullptr) ||
                           (kind == 2 && dynamic_cast<ScaleAdsButton*>(button) != nullptr);
        if (match) target = button;
    }
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->Object().ActiveInHierarchy()) << "on level 1 a running buff shows its button";
    ExpectNear(chest->LastFlightTarget(),
               EffectOverlay::CanvasPositionOf(*target->GetComponent<ui::RectTransform>()));
    EXPECT_FALSE(chest->specialRewardRoot->Object().ActiveSelf());
    EXPECT_FALSE(chest->lockedGroup->ActiveSelf());
    EXPECT_TRUE(chest->unlockedFX->ActiveSelf()) << "the opening burst";
    g.Frames(1.2);
    EXPECT_EQ(PopupSpecialBuff::Instance(), nullptr);
    EXPECT_FALSE(chest->unlockedFX->ActiveSelf());
    g.Frames(1.0);
    EXPECT_EQ(g.GiftsInFlight(), 0) << "landed";
}

}  // namespace
}  // namespace sinkhole::test
