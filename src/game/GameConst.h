// GameConst.h: the account keys of the store and the SDKs, read from a settings file or the environment.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace sinkhole {

// None of these is compiled in, written to the log or shown; Describe() says only which are set.
// Each comes from <data>/config/sdk_settings.json, and the environment variable named beside it wins.
class GameConst {
public:
    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

    std::string StorePublicKey;  // SINKHOLE_STORE_PUBLIC_KEY, "storePublicKey"
    std::string AttributionDevKey;  // SINKHOLE_ATTRIBUTION_DEV_KEY, "attributionDevKey"
    std::string AdMediationSdkKey;  // SINKHOLE_AD_MEDIATION_SDK_KEY, "adMediationSdkKey"
    std::string StorePage;  // SINKHOLE_STORE_PAGE, "storePage"
    std::string RevenueServer;  // SINKHOLE_REVENUE_SERVER, "revenueServer"
    std::string AttributionHost;  // SINKHOLE_ATTRIBUTION_HOST, "attributionHost"
    std::string AppId;  // SINKHOLE_APP_ID, "appId" (the game setting's appstoreId when empty)
    // The ad network's unit ids.
    std::string InterstitialAdUnit;  // SINKHOLE_INTERSTITIAL_AD_UNIT, "interstitialAdUnit"
    std::string RewardedAdUnit;  // SINKHOLE_REWARDED_AD_UNIT, "rewardedAdUnit"
    std::string BannerAdUnit;  // SINKHOLE_BANNER_AD_UNIT, "bannerAdUnit"
    std::string AppOpenAdUnit;  // SINKHOLE_APP_OPEN_AD_UNIT, "appOpenAdUnit"

    // A missing or unreadable file leaves the keys empty (one log line naming the file, never a value).
    static GameConst Load(const std::filesystem::path& file, const EnvLookup& env = ProcessEnvironment);
    // <assets>/config/sdk_settings.json, then <dataDir>/sdk_settings.json over it (a member it holds wins),
    // then the environment. Either file may be missing; an empty path skips it.
    static GameConst Load(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir,
                          const EnvLookup& env = ProcessEnvironment);
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir);
    // The player's own copy in the data folder (saves), laid over the shipped one.
    static std::filesystem::path OverrideIn(const std::filesystem::path& saveDir);
    static std::optional<std::string> ProcessEnvironment(const char* name);

    // "storePublicKey=set attributionDevKey=empty ...".
    std::string Describe() const;

private:
    void ApplyFile(const std::filesystem::path& file);
    void ApplyEnvironment(const EnvLookup& env);
};

}  // namespace sinkhole
