// SettingsTest.cpp: build settings, account keys kept out of the log, devices in their place refused, the graphics setting and derived names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "base/config/ConfigError.h"
#include "game/DisplaySettings.h"
#include "game/EventGlobalManager.h"
#include "game/GameConst.h"
#include "game/GameFixture.h"
#include "game/QFGameSetting.h"
#include "platform/log/Log.h"

namespace sinkhole::test {
namespace {

// Writes small JSON files into a temporary folder and loads the build settings and the account
// keys from them. For the build settings a missing file means defaults, while a bad one throws a
// ConfigError; for the keys a bad value or file leaves the field as it was and logs a line. Keys
// are layered, with the data folder's file over the shipped one and the environment over both, and
// a log capture checks that no value is printed. The last tests apply settings inside a running
// game.
std::filesystem::path WriteFile(const std::filesystem::path& dir, const std::string& name,
                                const std::string& text) {
    const auto path = dir / name;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is handed to a loader.
    std::ofstream(path) << text;
    return path;
}

TEST(GameSetting, CommittedAssetHoldsTheDefaultsAndBadMembersAreNamed) {
    // Compares the committed file with the values built into the type, so that one cannot be
    // changed without the other.
    const QFGameSetting shipped =
        QFGameSetting::Load(QFGameSetting::FileIn(std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data"));
    const QFGameSetting defaults;
    EXPECT_EQ(shipped.packageName, defaults.packageName);
    EXPECT_EQ(shipped.gameVersion, "1.0");
    EXPECT_EQ(shipped.bundleVersion, 1);
    EXPECT_EQ(shipped.analyticsEventPrefix, "qfStarter");

    const auto dir = MakeTempDir("setting");
    // No file is not an error: the loader returns the defaults, of which this name is one.
    EXPECT_EQ(QFGameSetting::Load(dir / "missing.json").gameName, "Starter");
    // Caught by hand because the error's contents are checked too: Pointer names the offending
    // member as a path within the document.
    try {
        QFGameSetting::Load(WriteFile(dir, "bad.json", R"({"buildVersion": "seven"})"));
        ADD_FAILURE() << "a text build number should be refused";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.Pointer(), "/buildVersion");
    }
    EXPECT_THROW(QFGameSetting::Load(WriteFile(dir, "broken.json", "{")), ConfigError);
    // A device or a fifo in its place is refused at once, not read for ever.
    std::filesystem::create_symlink("/dev/zero", dir / "device.json");
    // The path is a symlink to a device that never reaches an end, so reading it to the end would
    // not return.
    EXPECT_THROW(QFGameSetting::Load(dir / "device.json"), ConfigError);
    // Nobody opens this fifo for writing, so an ordinary blocking open for reading would wait here
    // for good.
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    EXPECT_THROW(QFGameSetting::Load(dir / "fifo.json"), ConfigError);
    std::filesystem::remove_all(dir);
}

TEST(GameConst, KeysComeFromTheFileOrTheEnvironmentAndNeverReachTheLog) {
    const auto dir = MakeTempDir("keys");
    const auto file = WriteFile(
        dir, "sdk_settings.json",
        R"({"storePublicKey": "FILE-PUBLIC-KEY", "attributionDevKey": "FILE-DEV-KEY", "storePage": 3})");
    // A map stands in for the process environment, which keeps the result independent of the
    // machine the test runs on.
    std::map<std::string, std::string> env{{"SINKHOLE_ATTRIBUTION_DEV_KEY", "ENV-DEV-KEY"}};
    // Has to exist before Load, which logs its complaints while it reads.
    log::Capture capture;
    const GameConst keys = GameConst::Load(file, [&env](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    });
    EXPECT_EQ(keys.StorePublicKey, "FILE-PUBLIC-KEY");
    // The file gives this key as well; the environment's value wins.
    EXPECT_EQ(keys.AttributionDevKey, "ENV-DEV-KEY");
    EXPECT_EQ(keys.StorePage, "");  // not a string: left empty, and said so
    // Describe tells only whether each field is set, so its text can be logged without giving a
    // value away.
    EXPECT_EQ(keys.Describe(),
              "storePublicKey=set attributionDevKey=set adMediationSdkKey=empty storePage=empty "
              "revenueServer=empty attributionHost=empty appId=empty interstitialAdUnit=empty "
              "rewardedAdUnit=empty bannerAdUnit=empty appOpenAdUnit=empty");
    EXPECT_EQ(capture.Count("storePage is not a string"), 1);
    for (const auto& line : capture.Lines()) {
        // The test values contain KEY in capitals while the member names are written like
        // storePublicKey, so a line may name a member but not quote its value.
        EXPECT_EQ(line.message.find("KEY"), std::string::npos) << line.message;
    }

    // The shipped file holds no keys at all.
    const GameConst shipped =
        GameConst::Load(GameConst::FileIn(std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data"),
                        [](const char*) { return std::nullopt; });
    EXPECT_EQ(shipped.Describe().find("=set"), std::string::npos);

    // A device in place of the keys file leaves the keys empty, with a line, instead of a start that hangs.
    std::filesystem::create_symlink("/dev/zero", dir / "device.json");
    EXPECT_EQ(GameConst::Load(dir / "device.json", [](const char*) { return std::nullopt; }).Describe(),
              GameConst{}.Describe());
    // The same capture has been open since the start of the test, so this also shows that the two
    // earlier loads of regular files did not log the refusal.
    EXPECT_EQ(capture.Count("is not a regular file"), 1);
    std::filesystem::remove_all(dir);
}

TEST(GameConst, TheDataFoldersFileOverTheShippedOneThenTheEnvironmentGiveTheAdUnits) {
    const auto dir = MakeTempDir("units");
    std::filesystem::create_directories(dir / "assets" / "config");
    std::filesystem::create_directories(dir / "saves");
    WriteFile(dir / "assets" / "config", "sdk_settings.json",
              R"({"adMediationSdkKey": "SHIPPED-KEY", "interstitialAdUnit": "SHIPPED-INTER",
                  "rewardedAdUnit": "SHIPPED-REWARDED", "bannerAdUnit": "SHIPPED-BANNER"})");
    WriteFile(dir / "saves", "sdk_settings.json",
              R"({"interstitialAdUnit": "OWN-INTER", "appOpenAdUnit": "OWN-APP-OPEN", "bannerAdUnit": 7})");
    log::Capture capture;
    // The shipped folder comes first and the data folder second. Each layer replaces only the
    // members it holds as strings, so SHIPPED-KEY stays, OWN-INTER replaces SHIPPED-INTER, and
    // ENV-REWARDED replaces SHIPPED-REWARDED.
    const GameConst keys = GameConst::Load(dir / "assets", dir / "saves", [](const char* name) {
        return std::string(name) == "SINKHOLE_REWARDED_AD_UNIT" ? std::optional<std::string>("ENV-REWARDED")
                                                                : std::nullopt;
    });
    EXPECT_EQ(keys.AdMediationSdkKey, "SHIPPED-KEY");
    EXPECT_EQ(keys.InterstitialAdUnit, "OWN-INTER");
    EXPECT_EQ(keys.RewardedAdUnit, "ENV-REWARDED");
    EXPECT_EQ(keys.BannerAdUnit, "SHIPPED-BANNER");  // the override's is no string: the shipped one stays
    EXPECT_EQ(keys.AppOpenAdUnit, "OWN-APP-OPEN");
    EXPECT_EQ(capture.Count("bannerAdUnit is not a string"), 1);
    // An older build setting that still carries a unit id: not read, said so, the id not printed.
    QFGameSetting::Load(WriteFile(dir, "game_setting.json", R"({"interAd": "OLD-INTER"})"));
    EXPECT_EQ(capture.Count("interAd is not read here"), 1);
    for (const auto& line : capture.Lines()) {
        // These are the prefixes of the values planted above, one for each place a value can come
        // from.
        for (const char* secret : {"SHIPPED", "OWN-", "ENV-", "OLD-"})
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
    }
    std::filesystem::remove_all(dir);
}

TEST(GameManagerSettings, GraphicsSettingStartsFromTheNativeSizeEveryTime) {
    // Only the value 1 gives 60 frames and the native size; 2 is treated like 0, with 30 frames
    // and each side halved, 1080 by 1920 becoming 540 by 960.
    const struct {
        int highPerformance;
        int fps;
        glm::ivec2 resolution;
    } cases[] = {{1, 60, {1080, 1920}}, {0, 30, {540, 960}}, {2, 30, {540, 960}}};
    for (const auto& c : cases) {
        GameAppSetup setup;
        setup.nativeSize = {1080, 1920};
        GameHarness game(setup);
        game.Gm().data->setting.HighPerformance = c.highPerformance;
        // Applied three times because halving the current size instead of the native one would go
        // on shrinking: 540, then 270, then 135.
        for (int i = 0; i < 3; ++i) EventGlobalManager::Instance()->OnUpdateSetting.Dispatch();
        EXPECT_EQ(game.app->Display().TargetFrameRate(), c.fps) << c.highPerformance;
        EXPECT_EQ(game.app->Display().Resolution(), c.resolution) << c.highPerformance;
    }
}

TEST(GameManagerSettings, NamesDerivedFromTheBuildSettings) {
    GameHarness game;
    GameManager& gm = game.Gm();
    // Changed after the game has started, so the derived names have to be put together when they
    // are asked for, not kept from startup.
    gm.gameSetting.packageName = "com.example.hole";
    gm.gameSetting.gameVersion = "2.3";
    gm.gameSetting.bundleVersion = 41;
    gm.gameSetting.buildVersion = 7;
    EXPECT_EQ(gm.NoAdsId(), "com.example.hole.noads");
    EXPECT_EQ(gm.GameVersion(), "2.3.41.7");
}

}  // namespace
}  // namespace sinkhole::test
