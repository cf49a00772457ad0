// ServicesTest.cpp: remote-configuration defaults, checked updates and the fetch, analytics log lines, the
// not-available stand-ins.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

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
    // Good and bad entries are mixed on purpose: the text for AdsEnabled and the 1e12 for
    // TryGetAOATime are dropped, while DelayFirstInter and min_value_revenue from the same object
    // take effect.
    remote.Apply(nlohmann::json{{"DelayFirstInter", 90},
                                {"AdsEnabled", "no"},
                                {"min_value_revenue", 0.5},
                                {"TryGetAOATime", 1e12},
                                {"WaterfallTierCount", 9}});
    EXPECT_EQ(remote.delayFirstInter, 90);
    EXPECT_TRUE(remote.shouldShowAds);
    EXPECT_FLOAT_EQ(remote.minValueRevenue, 0.5f);
    EXPECT_EQ(remote.tryGetAoaTime, -1);
    // Refused entries do not keep the configuration from becoming ready.
    EXPECT_TRUE(remote.isReady);
}

TEST(RemoteConfig, OutOfRangeOrWronglyTypedValuesKeepTheirDefaultsWithALineNamingTheKey) {
    struct Case {
        const char* key;
        nlohmann::json value;
    };
    // Each row breaks one rule: a negative delay, a fraction for a whole number, zero or less
    // where a positive value is needed, a number or text for a switch, a number written as text.
    // For TryGetAOATime -1 is the default, so -2 lies just outside the range.
    const Case cases[] = {
        {"DelayFirstInter", -5},
        {"DelayFirstInter", 2.5},
        {"config_max_day_send_revenue", 0},
        {"config_max_day_send_revenue", -3},
        {"min_value_revenue", 0},
        {"min_value_revenue", -0.2},
        {"min_value_revenue", "0.3"},
        {"AdsEnabled", 0},
        {"AppOpenAds", "true"},
        {"TryGetAOATime", -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        log::Capture capture;
        RemoteConfigManager remote;
        // A second untouched manager supplies the expected values, so a changed default needs no
        // edit here.
        const RemoteConfigManager defaults;
        // One key per fresh manager, so the single log line counted below must come from this row.
        remote.Apply(nlohmann::json{{c.key, c.value}});
        EXPECT_EQ(remote.delayFirstInter, defaults.delayFirstInter);
        EXPECT_EQ(remote.configMaxDaySendRevenue, defaults.configMaxDaySendRevenue);
        EXPECT_FLOAT_EQ(remote.minValueRevenue, defaults.minValueRevenue);
        EXPECT_EQ(remote.shouldShowAds, defaults.shouldShowAds);
        EXPECT_EQ(remote.shouldShowOpenAds, defaults.shouldShowOpenAds);
        EXPECT_EQ(remote.tryGetAoaTime, defaults.tryGetAoaTime);
        EXPECT_EQ(capture.Count("remote value " + std::string(c.key) + " = "), 1);
    }
}

TEST(RemoteConfig, AFetchedFileTakesEffectOnlyOnActivationAndABrokenOneChangesNothing) {
    // mkdtemp replaces the XXXXXX in place, so it needs a writable string and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-remote-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    RemoteConfigManager remote;
    EXPECT_FALSE(remote.Fetch(dir));  // no file: no fetch
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Fetch reads it.
    std::ofstream(dir / RemoteConfigManager::kFetchFile) << R"({"AdsEnabled": false, "DelayFirstInter": 30})";
    ASSERT_TRUE(remote.Fetch(dir));
    // Fetch has read false for AdsEnabled, but the old value stays in force until Activate.
    EXPECT_TRUE(remote.shouldShowAds);
    remote.Activate();
    EXPECT_FALSE(remote.shouldShowAds);
    EXPECT_EQ(remote.delayFirstInter, 30);
    EXPECT_TRUE(remote.isReady);

    log::Capture capture;
    // Opening the stream again empties the file, so the broken text replaces the good one
    // completely.
    std::ofstream(dir / RemoteConfigManager::kFetchFile) << "{\"AdsEnabled\": ";
    RemoteConfigManager broken;
    EXPECT_FALSE(broken.Fetch(dir));
    // Activating after a failed fetch is allowed and leaves the defaults in place.
    broken.Activate();
    EXPECT_TRUE(broken.shouldShowAds);
    EXPECT_EQ(capture.Count("remote_config.json is not a JSON object"), 1);
    std::filesystem::remove_all(dir);
}

TEST(UnavailableServices, SayNotAvailableOnceEachAndDoNothing) {
    log::Capture capture;
    GameServiceSet set = GameServiceSet::Default(nullptr);
    UnavailableAds ads;
    UnavailableAppOpenAds appOpen;
    bool called = false;
    // Three rounds of calls against one expected line per service show that the message is not
    // repeated.
    for (int i = 0; i < 3; ++i) {
        // Both callbacks set the same flag, so a call to either one would fail the check below.
        ads.ShowInterstitialAd(
            "PlayTimeReached", [&called] { called = true; }, [&called] { called = true; });
        set.notifications->ScheduleNotification(PushNotificationType::RemindComeback, "x", 10);
        set.cloud->Initialize("production");
    }
    EXPECT_FALSE(called);
    EXPECT_FALSE(appOpen.ShowedFirstOpenAd());
    EXPECT_EQ(capture.Count("advertisements not available"), 1);
    EXPECT_EQ(capture.Count("notifications not available"), 1);
    EXPECT_EQ(capture.Count("cloud services not available"), 1);
}

}  // namespace
}  // namespace sinkhole::test
