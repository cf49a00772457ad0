// AnalyticsRevenueAds.h: paid advertisement impressions turned into analytics events: one at once, and a
// batch per format once its revenue reaches a minimum or a day has turned.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/data/DateTime.h"
#include "services/ImpressionData.h"

namespace sinkhole {

class IAnalytics;
class RemoteConfigManager;

// The cache and the time of the last batch per format live under "revenueAd" + format and
// "time_login_check_rev" + format. They are read and written through `store`, which the game points at the
// event log's frame: a batch event and the cache it clears are committed together.
class AnalyticsRevenueAds {
public:
    static constexpr const char* kPlatform = "simulated";  // the mediation vendor's name in "ad_platform"
    static constexpr const char* kRealtimeEvent = "ad_impression_marlin";
    static constexpr const char* kThresholdEvent = "ad_impression_threshold";

    struct Store {
        std::function<std::optional<std::string>(std::string_view key)> read;
        std::function<void(std::string key, std::string value)> write;
    };

    AnalyticsRevenueAds(IAnalytics& analytics, const RemoteConfigManager& remote, Store store,
                        std::function<DateTime()> now);

    // The per-impression event, then the batch when it is due. Revenue that is not a finite, non-negative
    // number, or has no placement, is refused (logged once per format) and never summed.
    void SendEvent(const ImpressionData& data, AdFormat type);
    void SendEventRealtime(const ImpressionData& data, AdFormat type);
    void SendEventThreshold(const ImpressionData& data, AdFormat type);

    double GetRevenueCache(AdFormat type) const;
    void SetRevenueCache(AdFormat type, double revenue);
    // The stored time of the format's last batch (ISO 8601), or now's when none is stored.
    std::string GetTimeLogin(AdFormat type) const;
    void SetTimeLogin(AdFormat type, DateTime time);
    // Whether `maxDays` days or more passed from local midnight of the stored time to now; text that is
    // not a date counts as a turned day, an empty text as not.
    bool CheckConditionDay(std::string_view stringTimeCheck, int maxDays) const;

    static std::string CacheKey(AdFormat type) { return std::string("revenueAd") + AdFormatName(type); }
    static std::string TimeKey(AdFormat type) {
        return std::string("time_login_check_rev") + AdFormatName(type);
    }

private:
    bool Acceptable(const ImpressionData& data, AdFormat type);
    void Send(const char* event, const ImpressionData& data, double value);

    IAnalytics& analytics_;
    const RemoteConfigManager& remote_;
    Store store_;
    std::function<DateTime()> now_;
    bool refused_[3] = {false, false, false};
};

}  // namespace sinkhole
