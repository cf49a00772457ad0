// RuntimeDataTest.cpp: write-backs into the saved data, the one-second tick, and replacing the runtime data.
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/RuntimeData.h"

namespace sinkhole::test {
namespace {

// Checks the link between the live values of a runtime data and the saved profile under it.
// Construction copies the profile in, each Set on a persistent value writes back at once, and Tick
// lowers the running counters by one. When the game manager binds another mode it replaces the
// runtime data, and the old one must then neither write to the profile nor tick. The gift timer
// belongs to the manager instead, so it runs on across such a change.
TEST(RuntimeData, StartsFromTheSavedDataAndWritesEveryPersistentValueBack) {
    GameData data(At(1'000));
    data.User.Money = 5;
    data.User.Level = 3;
    data.User.CurrentOutfit = 7;
    data.setting.Music = 0;
    RuntimeData runtime(data, nullptr, At(1'090));
    EXPECT_DOUBLE_EQ(runtime.Money.Value(), 5);
    EXPECT_EQ(runtime.Level.Value(), 3);
    EXPECT_EQ(runtime.CurrentSkin.Value(), 7);
    EXPECT_FLOAT_EQ(runtime.Music.Value(), 0.0f);
    // The data was made at 1000 and the runtime at 1090, which gives 1000 - 1090 = -90: an elapsed
    // timer starts below zero and is not clamped.
    EXPECT_EQ(runtime.SpinTimer.Value(), -90);

    runtime.Money.Set(12.5);
    runtime.Level.Set(4);
    // The six upgrade levels get six different numbers, so a value written back into a neighbour's
    // field would show in the comparison below.
    runtime.ScaleLevel.Set(1);
    runtime.SpeedLevel.Set(2);
    runtime.CapacityLevel.Set(3);
    runtime.TotalScaleLevel.Set(4);
    runtime.TotalSpeedLevel.Set(5);
    runtime.TotalCapacityLevel.Set(6);
    runtime.LevelProgressPercentage.Set(0.25f);
    runtime.AdsUpgradeWatchedThisStage.Set(2);
    runtime.CurrentSkin.Set(9);
    runtime.SpinCount.Set(3);
    runtime.Sound.Set(0.0f);
    runtime.Music.Set(1.0f);
    runtime.FirstTokenCount.Set(1);
    runtime.SecondTokenCount.Set(2);
    runtime.ThirdTokenCount.Set(3);
    runtime.ForthTokenCount.Set(4);
    runtime.CollectedEventPrize.Set(2, true);
    const UserData& u = data.User;
    EXPECT_DOUBLE_EQ(u.Money, 12.5);
    EXPECT_EQ(u.Level, 4);
    EXPECT_EQ(
        std::vector<int>({u.ScaleLevel, u.SpeedLevel, u.CapacityLevel, u.TotalScaleLevel, u.TotalSpeedLevel,
                          u.TotalCapacityLevel, u.AdsUpgradeWatchedThisStage, u.CurrentOutfit, u.SpinCount}),
        std::vector<int>({1, 2, 3, 4, 5, 6, 2, 9, 3}));
    EXPECT_EQ(std::vector<int>({u.FirstTokenCount, u.SecondTokenCount, u.ThirdTokenCount, u.ForthTokenCount}),
              std::vector<int>({1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(u.LevelProgressPercentage, 0.25f);
    EXPECT_FLOAT_EQ(data.setting.Sound, 0.0f);
    EXPECT_FLOAT_EQ(data.setting.Music, 1.0f);
    // Setting prize 2 changes just that entry; the other three pieces are present as false from
    // the start.
    EXPECT_EQ(u.eventSkinPieceCollected,
              (std::map<int, bool>{{1, false}, {2, true}, {3, false}, {4, false}}));
}

TEST(RuntimeData, SettingTheSameValueNotifiesNobody) {
    GameData data(At(0));
    RuntimeData runtime(data, nullptr, At(0));
    int calls = 0;
    SubscribeOptions<double> options;
    // Without this the subscriber would be called with the current value on subscribing, and the
    // count would not show whether Set notified.
    options.skipCurrent = true;
    Subscription s = runtime.Money.Subscribe([&calls](const double&) { ++calls; }, options);
    // Money starts at 0.0 in fresh data, so this is a Set without a change.
    runtime.Money.Set(0.0);
    EXPECT_EQ(calls, 0);
}

TEST(RuntimeData, TheTickCountsDownToZeroAndStops) {
    GameData data(At(0));
    RuntimeData runtime(data, nullptr, At(0));
    runtime.CapacityBuffCounter.Set(3);
    runtime.ScaleBuffCounter.Set(1);
    runtime.SellingBuffCounter.Set(-2);
    std::vector<int> capacity;
    // One tick more than the counter holds: 3 gives 2, 1, 0, and the fourth tick must leave it at
    // 0.
    for (int i = 0; i < 4; ++i) {
        runtime.Tick();
        capacity.push_back(runtime.CapacityBuffCounter.Value());
    }
    EXPECT_EQ(capacity, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(runtime.ScaleBuffCounter.Value(), 0);
    EXPECT_EQ(runtime.SellingBuffCounter.Value(), -2);
    EXPECT_EQ(runtime.SpinTimer.Value(), 0);  // zero or below is left alone
}

TEST(RuntimeData, ReplacedRuntimeDataNoLongerWritesOrTicks) {
    GameHarness game;
    game.Run(1.0);
    GameManager& gm = game.Gm();
    // This shared pointer keeps the old runtime data alive after the manager lets go of it, so
    // that it can still be written to and examined below.
    const std::shared_ptr<RuntimeData> normal = gm.RuntimeData;
    normal->SpeedBuffCounter.Set(10);
    // Binding takes the money from the Halloween snapshot, so this 40 becomes the profile's money.
    gm.TemporalHalloweenData.TotalMoney = 40.0;
    gm.BindRuntimeDataToHalloweenLevel();
    ASSERT_NE(gm.RuntimeData, normal);
    EXPECT_TRUE(normal->Disposed());
    EXPECT_EQ(normal->WriteBackCount(), 0u);
    EXPECT_DOUBLE_EQ(gm.data->User.Money, 40.0);

    // Written on the disposed object: its own value may change, but the profile has to stay at
    // what the new runtime data gave it.
    normal->Money.Set(999.0);
    normal->Level.Set(50);
    EXPECT_DOUBLE_EQ(gm.data->User.Money, 40.0);
    EXPECT_EQ(gm.data->User.Level, 1);
    gm.RuntimeData->Money.Set(41.0);
    EXPECT_DOUBLE_EQ(gm.data->User.Money, 41.0);

    // Both objects now hold 10. Three seconds take the bound one to 7, while the replaced one
    // stays at 10.
    gm.RuntimeData->SpeedBuffCounter.Set(10);
    game.Run(3.0);
    EXPECT_EQ(normal->SpeedBuffCounter.Value(), 10);
    EXPECT_EQ(gm.RuntimeData->SpeedBuffCounter.Value(), 7);
}

// The gift has one countdown, the game manager's: switching modes (a new runtime data) leaves it running.
TEST(RuntimeData, TheManagersGiftTimerOutlivesARebindAndStopsAtZero) {
    GameHarness game;
    // The second argument is the frame length; one-second frames keep these long stretches cheap.
    game.Run(100.0, 1.0);
    const int left = game.Gm().GiftTimer.Value();
    EXPECT_LT(left, 505);
    game.Gm().BindRuntimeDataToHalloweenLevel();
    game.Gm().BindRuntimeDataToNormalLevel();
    EXPECT_EQ(game.Gm().GiftTimer.Value(), left);
    // Less than 505 is left, so this run passes the end of the countdown, and a timer that went on
    // would read below zero.
    game.Run(505.0, 1.0);
    EXPECT_EQ(game.Gm().GiftTimer.Value(), 0);
}

}  // namespace
}  // namespace sinkhole::test
