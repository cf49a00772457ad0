// AnalyticsRevenueAds.cpp: the realtime and batch revenue events, the per-format cache and the day window.
#include "services/AnalyticsRevenueAds.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/log/Log.h"
#include "services/RemoteConfigManager.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {
namespace {

// Turns each accepted impression into an immediate event and a running sum per format that later
// leaves as one batch event. SendEvent filters the impression, logs it, then adds its revenue to
// the sum kept through store_. The batch goes out when the sum reaches the configured minimum or
// the day window has passed; the sum then returns to zero and the window restarts. Sum and time
// are stored as text: an unreadable sum counts as 0, an unreadable time as a turned day.
std::string ShortestText(double value) {
    char text[32];
    // to_chars picks the shortest text that reads back as the same double, whatever the locale, so
    // repeated saving and loading adds no rounding. 32 chars are enough for any double in this
    // form.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::optional<double> ParseFinite(std::string_view text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "0.5x" stops early and is refused, as are "inf" and
    // "nan", which from_chars itself accepts.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Local midnight of the day `time` falls on.
DateTime LocalMidnight(DateTime time) {
    const std::string iso = time.ToIso();  // local wall time first: "YYYY-MM-DDThh:mm..."
    int year = 0, month = 0, day = 0;
    if (std::sscanf(iso.c_str(), "%d-%d-%d", &year, &month, &day) != 3) return time;
    return DateTime::FromLocal(year, month, day, 0, 0, 0);
}

}  // namespace

AnalyticsRevenueAds::AnalyticsRevenueAds(IAnalytics& analytics, const RemoteConfigManager& remote,
                                         Store store, std::function<DateTime()> now)
    : analytics_(analytics), remote_(remote), store_(std::move(store)), now_(std::move(now)) {
    // Calling an empty std::function throws, so a missing clock is replaced by the real one.
    if (!now_) now_ = &DateTime::Now;
}

bool AnalyticsRevenueAds::Acceptable(const ImpressionData& data, AdFormat type) {
    const bool ok = std::isfinite(data.Revenue) && data.Revenue >= 0.0 && !data.Placement.empty();
    // Indexed by the enum's value: a new format needs a larger refused_ array too.
    bool& refused = refused_[static_cast<int>(type)];
    if (!ok && !refused) {
        log::Warn("revenue", "an ", AdFormatName(type), " impression with revenue ", data.Revenue,
                  data.Placement.empty() ? " and no placement" : "", " is refused (said once per format)");
        refused = true;
    }
    return ok;
}

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AdFormat type) {
    if (!Acceptable(data, type)) return;
    SendEventRealtime(data, type);
    SendEventThreshold(data, type);
}

void AnalyticsRevenueAds::Send(const char* event, const ImpressionData& data, double value) {
    // The eight parameters, in this order.
    nlohmann::json parameters = nlohmann::json::object();
    parameters["ad_platform"] = kPlatform;
    parameters["ad_source"] = data.NetworkName;
    parameters["ad_unit_name"] = data.AdUnitIdentifier;
    parameters["currency"] = "USD";
    parameters["value"] = value;
    parameters["placement"] = data.Placement;
    parameters["country_code"] = data.CountryCode;
    // The impression's own wording, which can differ from the AdFormat name used in the stored
    // keys ("video_reward" against "video_rewarded").
    parameters["ad_format"] = data.AdFormat;
    analytics_.LogEvent(event, parameters);
}

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data, AdFormat) {
    Send(kRealtimeEvent, data, data.Revenue);
}

void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, AdFormat type) {
    // With a minimum of 0.1, a cached 0.06 plus 0.03 is only stored as 0.09; a further 0.02 makes
    // 0.11, which is sent whole and clears the cache.
    const double sum = GetRevenueCache(type) + data.Revenue;
    const std::string last = GetTimeLogin(type);
    const bool dayTurned = CheckConditionDay(last, remote_.configMaxDaySendRevenue);
    if (sum < static_cast<double>(remote_.minValueRevenue) && !dayTurned) {
        SetRevenueCache(type, sum);
        return;
    }
    // The event and the cleared cache go out in the same frame, so they are committed together.
    Send(kThresholdEvent, data, sum);
    SetRevenueCache(type, 0.0);
    // The window restarts after every batch, also one sent for its sum alone.
    SetTimeLogin(type, now_());
}

double AnalyticsRevenueAds::GetRevenueCache(AdFormat type) const {
    const std::optional<std::string> text = store_.read ? store_.read(CacheKey(type)) : std::nullopt;
    if (!text) return 0.0;
    const std::optional<double> value = ParseFinite(*text);
    return value && *value >= 0.0 ? *value : 0.0;
}

void AnalyticsRevenueAds::SetRevenueCache(AdFormat type, double revenue) {
    if (store_.write) store_.write(CacheKey(type), ShortestText(revenue));
}

std::string AnalyticsRevenueAds::GetTimeLogin(AdFormat type) const {
    std::optional<std::string> text = store_.read ? store_.read(TimeKey(type)) : std::nullopt;
    return text ? *text : now_().ToIso();
}

void AnalyticsRevenueAds::SetTimeLogin(AdFormat type, DateTime time) {
    if (store_.write) store_.write(TimeKey(type), time.ToIso());
}

bool AnalyticsRevenueAds::CheckConditionDay(std::string_view stringTimeCheck, int maxDays) const {
    if (stringTimeCheck.empty()) return false;
    const std::optional<DateTime> time = DateTime::ParseIso(stringTimeCheck);
    if (!time) return true;
    // Counting from midnight makes this a calendar test: stored at 23:50, checked at 00:10, gives
    // about 1.007 days, so a one-day window has passed after 20 minutes.
    const double days = static_cast<double>(now_().ticks - LocalMidnight(*time).ticks) /
                        (86400.0 * static_cast<double>(DateTime::kTicksPerSecond));
    return days >= static_cast<double>(maxDays);
}

}  // namespace sinkhole
