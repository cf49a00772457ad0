// RevenueTest.cpp: paid impressions become a realtime event each and a batch per format once the revenue
// reaches the minimum or a day has turned; what is not revenue is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "services/AnalyticsRevenueAds.h"
#include "services/RemoteConfigManager.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {
namespace {

// Feeds ad impressions into AnalyticsRevenueAds and checks what reaches analytics and what stays
// in the store. Reporter wires the class to a recording analytics, a default remote configuration,
// a map as the store and a clock that is a plain field, so a test can set up stored values and the
// time before sending. The stored keys are a prefix followed by the format's name, one holding the
// summed revenue and one the time of the last batch. Every accepted impression gives one event at
// once; the batch is a second event with its own name.
struct Sent {
    std::string name;
    nlohmann::json params;
};

class RecordingAnalytics final : public IAnalytics {
public:
    std::vector<Sent> events;
    // Events are kept in the order they were sent, so events.back() is the latest one; the tests
    // rely on this to find the batch.
    void LogEvent(std::string_view name, const nlohmann::json& params) override {
        events.push_back({std::string(name), params});
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    int Count(const std::string& name) const {
        int n = 0;
        for (const Sent& e : events) n += e.name == name ? 1 : 0;
        return n;
    }
};

// The reporter over a plain map with a clock the test moves (TZ=UTC in the test run).
struct Reporter {
    RecordingAnalytics analytics;
    RemoteConfigManager remote;
    // The transparent std::less<> lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> book;
    DateTime now = DateTime::FromLocal(2026, 12, 25, 12, 0, 0);
    // Declared last because it is built from the members above and its lambdas use book and now.
    // The lambdas capture this, so a Reporter must stay where it was built: in a copy they would
    // still refer to the first object.
    AnalyticsRevenueAds revenue{
        analytics, remote,
        AnalyticsRevenueAds::Store{[this](std::string_view key) -> std::optional<std::string> {
                                       auto it = book.find(key);
                                       // A missing key gives nullopt, which is different from a
                                       // key stored with an empty text.
                                       if (it == book.end()) return std::nullopt;
                                       return it->second;
                                   },
                                   [this](std::string key, std::string value) { book[key] = value; }},
        [this] { return now; }};
};

ImpressionData Impression(const char* format, double revenue) {
    return {format, "unit-1", "VN", "network-a", "Inter_CloseShop", revenue};
}

TEST(Revenue, ImpressionsAreSentAtOnceAndBatchedAtTheMinimumInExactDoubles) {
    Reporter r;
    r.revenue.SendEvent(Impression("interstitial", 0.03), AdFormat::interstitial);
    ASSERT_EQ(r.analytics.events.size(), 1u);
    EXPECT_EQ(r.analytics.events[0].name, "ad_impression_marlin");
    EXPECT_EQ(r.analytics.events[0].params["value"], 0.03);
    EXPECT_EQ(r.analytics.events[0].params["ad_format"], "interstitial");
    EXPECT_EQ(r.analytics.events[0].params["placement"], "Inter_CloseShop");
    EXPECT_EQ(r.analytics.events[0].params["currency"], "USD");
    EXPECT_DOUBLE_EQ(r.revenue.GetRevenueCache(AdFormat::interstitial), 0.03);
    // No batch has gone out yet, so no batch time is stored either.
    EXPECT_FALSE(r.book.count("time_login_check_rev" + std::string("interstitial")));

    // With 0.03 already cached, these bring the sum to 0.06, 0.09 and 0.12. Only the last passes
    // the default minimum of 0.1, so one batch goes out and it carries the whole 0.12.
    for (int i = 0; i < 3; ++i) r.revenue.SendEvent(Impression("interstitial", 0.03), AdFormat::interstitial);
    ASSERT_EQ(r.analytics.Count("ad_impression_threshold"), 1);
    const double batch = r.analytics.events.back().params["value"].get<double>();
    EXPECT_NEAR(batch, 0.12, 1e-15) << "a double cache, not a float one (0.1199999961)";
    EXPECT_EQ(r.revenue.GetRevenueCache(AdFormat::interstitial), 0.0);
    EXPECT_TRUE(DateTime::ParseIso(r.book["time_login_check_revinterstitial"]).has_value()) << "ISO 8601";

    // The formats never mix their caches.
    r.revenue.SendEvent(Impression("banner", 0.05), AdFormat::banner);
    r.revenue.SendEvent(Impression("video_reward", 0.04), AdFormat::video_rewarded);
    EXPECT_DOUBLE_EQ(r.revenue.GetRevenueCache(AdFormat::banner), 0.05);
    EXPECT_DOUBLE_EQ(r.revenue.GetRevenueCache(AdFormat::video_rewarded), 0.04);
    EXPECT_EQ(r.analytics.Count("ad_impression_threshold"), 1);
}

TEST(Revenue, ATurnedDayOrAnUnreadableStoredTimeSendsTheBatch) {
    struct Case {
        const char* name;
        const char* stored;
        bool batch;
    };
    // What counts is the calendar day and not the time passed: 23:50 to 00:05 is 15 minutes but
    // sends, 00:01 to 00:05 does not. An unreadable time sends as well, while an empty one does
    // not.
    const Case cases[] = {
        {"yesterday 23:50, now 00:05", "2026-12-24T23:50:00+00:00", true},
        {"today 00:01, now 00:05", "2026-12-25T00:01:00+00:00", false},
        {"not a date", "25/12/2026 23:50", true},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reporter r;
        r.now = DateTime::FromLocal(2026, 12, 25, 0, 5, 0);
        // The cache is stored as text. 0.02 plus the 0.001 below makes 0.021, far under the
        // minimum of 0.1, so the stored time alone decides about the batch.
        r.book["revenueAdbanner"] = "0.02";
        r.book["time_login_check_revbanner"] = c.stored;
        r.revenue.SendEvent(Impression("banner", 0.001), AdFormat::banner);
        EXPECT_EQ(r.analytics.Count("ad_impression_threshold"), c.batch ? 1 : 0);
        if (c.batch) {
            EXPECT_NEAR(r.analytics.events.back().params["value"].get<double>(), 0.021, 1e-15);
            EXPECT_EQ(r.book["revenueAdbanner"], "0");
            // The batch writes a readable time, which replaces the one that was not a date.
            EXPECT_TRUE(DateTime::ParseIso(r.book["time_login_check_revbanner"]).has_value());
        } else {
            EXPECT_DOUBLE_EQ(r.revenue.GetRevenueCache(AdFormat::banner), 0.021);
        }
    }
}

TEST(Revenue, WhatIsNotRevenueIsRefusedOncePerFormatAndNeverSummed) {
    Reporter r;
    log::Capture capture;
    // The revenue of 0.5 is valid, so the empty placement is the one reason to refuse it.
    ImpressionData noPlacement = Impression("interstitial", 0.5);
    noPlacement.Placement.clear();
    // NaN needs a case of its own, because a comparison such as revenue < 0 is false for it.
    for (const ImpressionData& bad : {Impression("interstitial", std::numeric_limits<double>::quiet_NaN()),
                                      Impression("interstitial", -1.0), noPlacement}) {
        r.revenue.SendEvent(bad, AdFormat::interstitial);
    }
    r.revenue.SendEvent(Impression("banner", -3.0), AdFormat::banner);
    EXPECT_TRUE(r.analytics.events.empty());
    EXPECT_EQ(r.revenue.GetRevenueCache(AdFormat::interstitial), 0.0);
    // Four impressions were refused but two lines logged: one for the three interstitials, one for
    // the banner.
    EXPECT_EQ(capture.Count("is refused"), 2);
    // A stored cache that is not a number counts as nothing.
    r.book["revenueAdinterstitial"] = "nan";
    // If NaN got through, each later sum would be NaN as well and would never compare as having
    // reached the minimum.
    EXPECT_EQ(r.revenue.GetRevenueCache(AdFormat::interstitial), 0.0);
}

}  // namespace
}  // namespace sinkhole
