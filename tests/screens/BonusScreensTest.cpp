// BonusScreensTest.cpp: the bonus screen's countdown and creature count, the 3-2-1 popup and the bonus
// reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "base/util/NumberFormatter.h"
#include "platform/ui/Label.h"
#include "screens/bonus/PopupCountDown.h"
#include "screens/bonus/ScreenBonusLevelReward.h"
#include "screens/bonus/ScreenBonusMain.h"
#include "uikit/QFButton.h"

namespace sinkhole::testing {
namespace {

bool Active(const GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

TEST(BonusScreens, CountAndTimeUpReachOnlyAShowingScreen) {
    ScreensFixture ui;
    ScreenBonusMain::IncrementMobCount();  // nothing shows: nothing happens
    ScreenBonusMain::TimeUp();
    ScreenBonusMain* preview = ScreenBonusMain::Show(true);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(Active(preview->previewGroup));
    EXPECT_FALSE(Active(preview->mainGroup));

    ScreenBonusMain* stage = ScreenBonusMain::Show(false);
    ASSERT_EQ(stage, preview);
    EXPECT_FALSE(Active(stage->previewGroup));
    EXPECT_TRUE(Active(stage->mainGroup));
    EXPECT_EQ(stage->timerText->Text(), "0:30");
    EXPECT_EQ(stage->mobCountText->Text(), "x0");
    ScreenBonusMain::IncrementMobCount();
    ScreenBonusMain::IncrementMobCount();
    EXPECT_EQ(stage->mobCountText->Text(), "x2");
    ui.Frames(600);  // 10 s
    EXPECT_EQ(stage->timerText->Text(), "0:20");
    ScreenBonusMain::TimeUp();
    EXPECT_TRUE(Active(stage->timeupText));
    EXPECT_FALSE(Active(stage->mainGroup));
    ui.Frames(300);
    EXPECT_EQ(stage->timerText->Text(), "0:20");  // the countdown stopped where it was
}

// 0:30 down to 0:01, beeping at 0:03, 0:02 and 0:01 only, and a ting a second after 0:01.
TEST(BonusScreens, TheStageCountdownBeepsExactlyThreeTimes) {
    ScreensFixture ui;
    ScreenBonusMain* stage = ScreenBonusMain::Show(false);
    ASSERT_NE(stage, nullptr);
    std::vector<std::string> shown{stage->timerText->Text()};
    for (int frame = 0; frame < 60 * 32; ++frame) {
        ui.Frames(1);
        if (stage->timerText->Text() != shown.back()) shown.push_back(stage->timerText->Text());
    }
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown.front(), "0:30");
    EXPECT_EQ(shown.back(), "0:01");
    EXPECT_EQ(stage->Beeps(), 3);
    EXPECT_EQ(ui.Played("beep"), 3);
    EXPECT_EQ(ui.Played("tingting"), 1);
    EXPECT_FLOAT_EQ(stage->timerFill->FillAmount(), 29.0f / 30.0f);
}

// 3, 2, 1 with a beep each, "Kill!", then after 2.6 s in all the hand-over runs and only then the popup
// closes.
TEST(BonusScreens, TheCountdownPopupHandsOverAfterTwoPointSixSecondsThenCloses) {
    ScreensFixture ui;
    std::vector<std::string> texts;
    int handedOver = 0;
    bool openWhenHandedOver = false;
    PopupCountDown* popup = PopupCountDown::Show([&] {
        ++handedOver;
        openWhenHandedOver = PopupCountDown::Instance() != nullptr;
    });
    ASSERT_NE(popup, nullptr);
    texts.push_back(popup->countDownText->Text());
    for (int frame = 0; frame < 150; ++frame) {  // 2.5 s
        ui.Frames(1);
        if (popup->countDownText->Text() != texts.back()) texts.push_back(popup->countDownText->Text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1", "Kill!"}));
    EXPECT_EQ(handedOver, 0);
    ui.Frames(10);
    EXPECT_EQ(handedOver, 1);
    EXPECT_TRUE(openWhenHandedOver);
    EXPECT_EQ(PopupCountDown::Instance(), nullptr);
    EXPECT_EQ(ui.Played("beep"), 3);
    ui.Frames(200);
    EXPECT_EQ(handedOver, 1);
}

// Twenty creatures configured leave ten to pay for, each a 300th of the next level's income; the
// advertisement button pays three times that, and a second tap pays nothing more.
TEST(BonusScreens, TheRewardPaysThirtyLessTheStagesCreaturesOnce) {
    EXPECT_DOUBLE_EQ(ScreenBonusLevelReward::RewardFor(20, 3000.0), 100.0);
    for (const bool ads : {false, true}) {
        SCOPED_TRACE(ads);
        ScreensFixture ui;
        ui.runtime.Level.Set(2);
        ui.runtime.Money.Set(50.0);
        ScreenBonusLevelReward* reward = ScreenBonusLevelReward::Show();
        ASSERT_NE(reward, nullptr);
        const double income = ScreensConfig().Game.GetLevelConfigurationDetailedByLevel(3).totalIncome;
        EXPECT_EQ(reward->monsterCount, 10);
        EXPECT_EQ(reward->monsterClaimed->Text(), "x10");
        EXPECT_DOUBLE_EQ(reward->moneyClaim, income / 300.0 * 10.0);
        EXPECT_EQ(reward->claimText->Text(), "Just " + NumberFormatter::FormatNumber(reward->moneyClaim));
        EXPECT_EQ(reward->moneyText->Text(), NumberFormatter::FormatNumber(reward->moneyClaim));
        ui.Frames(30);  // the panel has moved in
        QFButton* button = ads ? reward->claimAds : reward->claim;
        ASSERT_TRUE(ui.Tap(*button));
        ui.Tap(*button);
        EXPECT_DOUBLE_EQ(ui.runtime.Money.Value(), 50.0 + (ads ? 3.0 : 1.0) * reward->moneyClaim);
    }
}

}  // namespace
}  // namespace sinkhole::testing
