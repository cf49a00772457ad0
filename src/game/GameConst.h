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

    // A missing or unreadable file leaves the keys empty (one log line naming the file, never a value).
    static GameConst Load(const std::filesystem::path& file, const EnvLookup& env = ProcessEnvironment);
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir);
    static std::optional<std::string> ProcessEnvironment(const char* name);

    // "storePublicKey=set attributionDevKey=empty ...".
    std::string Describe() const;
};

}  // namespace sinkhole
