// BuffPopupTest.cpp: the buff popups grant for a watched advertisement and then hand back to their pick-up;
// the chest's skin gift and its delayed close; the main screen's advertisement buttons.
#include <gtest/gtest.h>

#include <functional>

#include "level/BuffController.h"
#include "platform/ui/Label.h"
#include "screens/BaseAdsButton.h"
#include "screens/BuffPopupOpener.h"
#include "screens/MainScreen.h"
#include "screens/PopupBuffs.h"
#include "screens/PopupSpecialBuff.h"
#include "screens/ScreensFixture.h"
#include "uikit/QFButton.h"
#include "uikit/UiTweens.h"

namespace sinkhole {
namespace {

using testing::ScreensFixture;

// Opens the buff popups, the chest and the main screen in a test world, where Frames moves time on
// and an advertisement ends when the test calls ads.End. BuffWorld adds a BuffController wired to
// the fixture's runtime data and registers it as the world's service, so a grant lands in counters
// the tests can read. Each test taps or claims, then checks those counters, how often the
// hand-back callback ran, or which panel and animation is still live.
struct BuffWorld : ScreensFixture {
    BuffController* buffs = nullptr;
    BuffWorld() {
        BuffController::Setup setup;
        setup.runtime = &runtime;
        setup.config = &testing::ScreensConfig().Buff;
        buffs = &world.CreateObject("Buffs").AddComponent<BuffController>(setup);
        world.SetService<BuffController>(buffs);
        Frames(1);
    }
};

// The counter comes in as a pointer to member, so one body can check three popups that each write
// a different field. Every call builds its own BuffWorld, which is why the counter starts at 0 and
// the list of advertisements holds a single entry.
template <class Popup>
void ExpectGrantForAWatchedAdvertisement(const char* placement, ObservableValue<int> RuntimeData::*counter) {
    BuffWorld f;
    int handedBack = 0;
    Popup* popup = Popup::Show([&handedBack] { ++handedBack; });
    ASSERT_NE(popup, nullptr) << placement;
    // Half a second at 60 frames a second, so the popup has settled before its button is tapped.
    f.Frames(30);
    ASSERT_NE(popup->AdsButton, nullptr);
    ASSERT_TRUE(f.Tap(*popup->AdsButton)) << placement;
    ASSERT_EQ(f.ads.rewarded.size(), 1u);
    EXPECT_EQ(f.ads.rewarded[0], placement);
    // The tap only requests the advertisement. A grant here would pay for one that can still end
    // unwatched.
    EXPECT_EQ((f.runtime.*counter).Value(), 0) << "nothing before the advertisement ends";
    f.ads.End(true);
    EXPECT_EQ((f.runtime.*counter).Value(), 30) << placement;
    // Read straight after End, with no frame between: the grant and the hand-back happen inside
    // that call, while the closing gets half a second more.
    EXPECT_EQ(handedBack, 1);
    f.Frames(30);
    EXPECT_EQ(Popup::Instance(), nullptr) << "closed after its grant";
}

// The counters are told apart by the popup type: one that fed another popup's counter would leave
// its own at 0 and fail the check for 30.
TEST(BuffPopup, EachPopupGrantsItsBuffForAWatchedAdvertisement) {
    ExpectGrantForAWatchedAdvertisement<PopupSpeedBuff>("SpeedBuffFromBuffOnMap",
                                                        &RuntimeData::SpeedBuffCounter);
    ExpectGrantForAWatchedAdvertisement<PopupScaleBuff>("ScaleBuffFromBuffOnMap",
                                                        &RuntimeData::ScaleBuffCounter);
    ExpectGrantForAWatchedAdvertisement<PopupCapacityBuff>("CapacityBuffFromBuffOnMap",
                                                           &RuntimeData::CapacityBuffCounter);
}

TEST(BuffPopup, ClosingWithoutTheBuffGrantsNothing) {
    BuffWorld f;
    int handedBack = 0;
    PopupSpeedBuff* popup = PopupSpeedBuff::Show([&handedBack] { ++handedBack; });
    ASSERT_NE(popup, nullptr);
    f.Frames(30);
    ASSERT_TRUE(f.Tap(*popup->AdsButton));
    // The advertisement ends without its reward, so neither the counter nor the pick-up's callback
    // may move, and the later UnShow must not count as a grant either.
    f.ads.End(false);
    PopupSpeedBuff::UnShow();
    f.Frames(30);
    EXPECT_EQ(handedBack, 0);
    EXPECT_EQ(f.runtime.SpeedBuffCounter.Value(), 0);
}

// Claim leaves a close waiting. If it outlived the showing it was made for, it would shut the next
// one, so both Close and a new Show have to drop it.
TEST(BuffPopup, TheChestsDelayedCloseIsCancelledWhenItClosesOrOpensAgain) {
    BuffWorld f;
    PopupSpecialBuff* chest = PopupSpecialBuff::Show(nullptr);
    ASSERT_NE(chest, nullptr);
    f.Frames(30);
    chest->Claim();
    EXPECT_EQ(chest->PendingCloses(), 1u);
    chest->Close();
    f.Frames(30);
    EXPECT_EQ(chest->PendingCloses(), 0u);

    ASSERT_EQ(PopupSpecialBuff::Show(nullptr), chest);
    f.Frames(30);
    chest->Claim();
    EXPECT_EQ(chest->PendingCloses(), 1u);
    PopupSpecialBuff::Show(nullptr);  // opened again before the close came
    EXPECT_EQ(chest->PendingCloses(), 0u);
    // Two seconds is longer than the delay: a claimed chest in the pick-up test below is gone
    // within the same 120 frames.
    f.Frames(120);
    EXPECT_EQ(PopupSpecialBuff::Instance(), chest) << "the old close did not close the new showing";
}

// Every pick-up's touch opens its own popup and leaving closes it; the special one's is the chest, whose free
// claim hands back to the pick-up once.
TEST(BuffPopup, ThePickUpsOpenTheirOwnPopupsAndTheSpecialOneOpensTheChest) {
    BuffWorld f;
    BuffPopupOpener& opener = f.world.CreateObject("Opener").AddComponent<BuffPopupOpener>();
    struct Case {
        MapBuffType type;
        std::function<bool()> open;
    };
    // Each popup's Instance is a static of a different class, so the table holds small functions
    // instead of pointers to one shared type.
    const Case cases[] = {
        {MapBuffType::SPEEDBUFF, [] { return PopupSpeedBuff::Instance() != nullptr; }},
        {MapBuffType::SCALEBUFF, [] { return PopupScaleBuff::Instance() != nullptr; }},
        {MapBuffType::CAPACITYBUFF, [] { return PopupCapacityBuff::Instance() != nullptr; }},
        {MapBuffType::SPECIALBUFF, [] { return PopupSpecialBuff::Instance() != nullptr; }},
    };
    for (const Case& c : cases) {
        opener.Show(c.type, nullptr);
        f.Frames(30);
        EXPECT_TRUE(c.open()) << static_cast<int>(c.type);
        // Closed before the next case starts, so an open popup can only come from the type just
        // shown.
        opener.UnShow(c.type);
        f.Frames(30);
        EXPECT_FALSE(c.open()) << static_cast<int>(c.type);
    }

    int handedBack = 0;
    opener.Show(MapBuffType::SPECIALBUFF, [&handedBack] { ++handedBack; });
    f.Frames(30);
    PopupSpecialBuff* chest = PopupSpecialBuff::Instance();
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->claimButton, nullptr);
    ASSERT_TRUE(f.Tap(*chest->claimButton));
    // The delayed close has not come yet, so the chest is still open and Claim itself must refuse
    // the repeat. Otherwise handedBack would be 2.
    chest->Claim();  // a second press claims nothing more
    EXPECT_EQ(handedBack, 1);
    f.Frames(120);
    EXPECT_EQ(PopupSpecialBuff::Instance(), nullptr) << "closed after its claim";
}

TEST(BuffPopup, TheMainScreensAdvertisementButtonsShowTheTimeLeftAndGrantForAnAdvertisement) {
    BuffWorld f;
    // On level 1 an upgrade group stays hidden until its buff runs, which would leave no speed
    // button to tap.
    f.runtime.Level.Set(2);
    MainScreen* screen = MainScreen::Show();
    ASSERT_NE(screen, nullptr);
    f.Frames(60);  // past the entrance
    SpeedAdsButton* speed = nullptr;
    for (BaseAdsButton* button : screen->Object().GetComponentsInChildren<BaseAdsButton>(true))
        if (auto* s = dynamic_cast<SpeedAdsButton*>(button)) speed = s;
    ASSERT_NE(speed, nullptr);
    EXPECT_FALSE(speed->isInitializing);
    EXPECT_EQ(screen->Object().GetComponentsInChildren<BaseAdsButton>(true).size(), 4u);
    EXPECT_EQ(speed->adsPlacement, "SpeedBuffOnMainScreen");
    ASSERT_NE(speed->thisButton, nullptr);
    ASSERT_TRUE(f.Tap(*speed->thisButton));
    ASSERT_EQ(f.ads.rewarded.size(), 1u);
    EXPECT_EQ(f.ads.rewarded[0], "SpeedBuffOnMainScreen");
    f.ads.End(true);
    EXPECT_EQ(f.runtime.SpeedBuffCounter.Value(), 30);
    // One frame after the grant the button must have switched to its running look: locked, icon
    // hidden, time shown.
    f.Frames(1);
    EXPECT_TRUE(speed->buffIsActive);
    EXPECT_FALSE(speed->thisButton->interactable);
    ASSERT_NE(speed->timerText, nullptr);
    EXPECT_EQ(speed->timerText->text, "00:30");
    EXPECT_FALSE(speed->adsIcon->ActiveSelf());
    // 75 seconds are one minute and 15, hence 01:15. The label is read without a frame between, so
    // it has to change within Set itself.
    f.runtime.SpeedBuffCounter.Set(75);
    EXPECT_EQ(speed->timerText->text, "01:15");
    f.runtime.SpeedBuffCounter.Set(0);
    EXPECT_FALSE(speed->buffIsActive);
    EXPECT_TRUE(speed->thisButton->interactable);
    EXPECT_TRUE(speed->adsIcon->ActiveSelf());
    EXPECT_EQ(speed->timerText->text, "00:00");
    screen->Close();
}

// Searches inactive children too, since a button's group can be hidden, and returns null when the
// screen has no speed button.
SpeedAdsButton* SpeedButtonOf(MainScreen& screen) {
    for (BaseAdsButton* button : screen.Object().GetComponentsInChildren<BaseAdsButton>(true))
        if (auto* speed = dynamic_cast<SpeedAdsButton*>(button)) return speed;
    return nullptr;
}

// The buttons' animations are made once: showing the main screen again and again makes no new tweens. The
// entrance ignores the counter; then the look follows the buff, and a rewound look leaves the button at rest.
TEST(BuffPopup, TheAdvertisementButtonsAnimationsAreMadeOnceAndFollowTheBuff) {
    BuffWorld f;
    f.runtime.Level.Set(2);
    MainScreen* screen = MainScreen::Show();
    ASSERT_NE(screen, nullptr);
    SpeedAdsButton* speed = SpeedButtonOf(*screen);
    ASSERT_NE(speed, nullptr);
    f.Frames(2);
    EXPECT_TRUE(speed->isInitializing);
    EXPECT_TRUE(speed->StartAnimationTween().IsPlaying());
    EXPECT_LT(speed->GetTransform().LocalScale().x, 0.9f) << "growing in";
    // The counter keeps this 30 through the entrance, yet the idle look runs afterwards. It takes
    // the next change, to 29, to bring in the active look.
    f.runtime.SpeedBuffCounter.Set(30);
    EXPECT_FALSE(speed->buffIsActive) << "ignored during the entrance";
    f.Frames(60);
    EXPECT_FALSE(speed->isInitializing);
    EXPECT_TRUE(speed->IdleAnimationTween().IsPlaying());
    EXPECT_FALSE(speed->ActiveAnimationTween().IsPlaying());

    f.runtime.SpeedBuffCounter.Set(29);
    EXPECT_TRUE(speed->buffIsActive);
    EXPECT_TRUE(speed->ActiveAnimationTween().IsPlaying());
    EXPECT_FALSE(speed->IdleAnimationTween().IsPlaying());
    // Switching looks puts the scale back to 1 at once; without that the button would keep
    // whatever size the idle animation had reached.
    EXPECT_FLOAT_EQ(speed->GetTransform().LocalScale().x, 1.0f);
    f.Frames(20);
    EXPECT_TRUE(speed->TimerShown());
    EXPECT_NEAR(speed->timerRectTransform->AnchoredPosition().y, 0.0f, 0.5f) << "slid up";
    f.runtime.SpeedBuffCounter.Set(0);
    EXPECT_TRUE(speed->IdleAnimationTween().IsPlaying());
    EXPECT_FALSE(speed->ActiveAnimationTween().IsPlaying());
    // A unit quaternion with w at 1 has no rotation, so this shows that the active animation's
    // tilt was undone.
    EXPECT_FLOAT_EQ(speed->GetTransform().LocalRotation().w, 1.0f) << "upright again";
    f.Frames(60);
    EXPECT_FALSE(speed->timerRectTransform->Object().ActiveSelf()) << "slid away";

    tween::TweenManager* tweens = TweensOf(f.world);
    ASSERT_NE(tweens, nullptr);
    // Counted after the entrance and with the idle look running, the same state each round below
    // ends in. Any tween made by a new Show would therefore raise the final count.
    const int made = tweens->ActiveCount();
    for (int i = 0; i < 3; ++i) {
        screen->Close();
        f.Frames(30);
        // Closing has to stop the looping animation and restore the scale, or the next entrance
        // would start from a half-played look.
        EXPECT_FALSE(speed->IdleAnimationTween().IsPlaying()) << "cleaned up";
        EXPECT_FLOAT_EQ(speed->GetTransform().LocalScale().x, 1.0f);
        screen = MainScreen::Show();
        f.Frames(60);
        EXPECT_TRUE(speed->IdleAnimationTween().IsPlaying());
    }
    EXPECT_EQ(tweens->ActiveCount(), made);
    screen->Close();
}

}  // namespace
}  // namespace sinkhole
