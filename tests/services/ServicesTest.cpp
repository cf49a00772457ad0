// ServicesTest.cpp: remote-configuration defaults and updates, analytics log lines, the not-available
// stand-ins.
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "services/GameServiceSet.h"
#include "services/RemoteConfigManager.h"
#include "services/UnavailableServices.h"

namespace sinkhole::test {
namespace {

TEST(RemoteConfig, DefaultsAndTheValuesHandedToTheService) {
    RemoteConfigManager remote;
    EXPECT_TRUE(remote.shouldShowAds);
    EXPECT_EQ(remote.delayFirstInter, 60);
    EXPECT_EQ(remote.configMaxDaySendRevenue, 1);
    EXPECT_FLOAT_EQ(remote.minValueRevenue, 0.1f);
    EXPECT_FALSE(remote.isReady);
    const nlohmann::json defaults = remote.DefaultValues();
    EXPECT_EQ(defaults.size(), 9u);
    EXPECT_EQ(defaults["DelayFirstInter"], 60);
    EXPECT_EQ(defaults["TryGetAOATime"], -1);
    EXPECT_EQ(defaults["WaterfallTierCount"], 3);
    EXPECT_EQ(defaults["AdsEnabled"], true);
    EXPECT_EQ(defaults["TestFillAOA"], false);
}

TEST(RemoteConfig, FetchedValuesReplaceOnlyWellTypedKnownKeys) {
    RemoteConfigManager remote;
    remote.Apply(nlohmann::json{{"DelayFirstInter", 90},
                                {"AdsEnabled", "no"},
                                {"min_value_revenue", 0.5},
                                {"TryGetAOATime", 1e12},
                                {"WaterfallTierCount", 9}});
    EXPECT_EQ(remote.delayFirstInter, 90);
    EXPECT_TRUE(remote.shouldShowAds);
    EXPECT_FLOAT_EQ(remote.minValueRevenue, 0.5f);
    EXPECT_EQ(remote.tryGetAoaTime, -1);
    EXPECT_TRUE(remote.isReady);
}

TEST(UnavailableServices, SayNotAvailableOnceEachAndDoNothing) {
    log::Capture capture;
    GameServiceSet set = GameServiceSet::Default(nullptr);
    bool called = false;
    for (int i = 0; i < 3; ++i) {
        set.ads->ShowInterstitialAd(
            "PlayTimeReached", [&called] { called = true; }, [&called] { called = true; });
        set.notifications->ScheduleNotification(PushNotificationType::RemindComeback, "x", 10);
        set.cloud->Initialize("production");
    }
    EXPECT_FALSE(called);
    EXPECT_FALSE(set.appOpenAds->ShowedFirstOpenAd());
    EXPECT_EQ(capture.Count("advertisements not available"), 1);
    EXPECT_EQ(capture.Count("notifications not available"), 1);
    EXPECT_EQ(capture.Count("cloud services not available"), 1);
}

}  // namespace
}  // namespace sinkhole::test
