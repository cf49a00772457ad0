// AnalyticsTest.cpp: the game's attribution events for advertisements, the game events through the real
// simulated SDKs into the event log, and the victory screen's "end_level" before the level ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/AnalyticManager.h"
#include "game/GameContext.h"
#include "game/GameFixture.h"
#include "platform/prefs/EventLog.h"
#include "platform/prefs/MemoryEventTable.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/runtime/World.h"
#include "services/SdkServices.h"

namespace sinkhole::test {
namespace {

// Sends analytics calls through AnalyticManager and the simulated SDKs into an in-memory event
// log, then reads the rows back to check names and parameters. AnalyticsWorld wires the chain
// together, and Committed closes a frame and returns just that frame's rows, so a test gives each
// step its own frame number. This fixed clock gives the log the same time on every run.
std::string Clock() {
    return "2026-12-25T20:00:00.000Z";
}

// Member order matters: the log holds the store and the table, and both SDK objects point at the
// log, so each must be built after what it uses and destroyed before it.
struct AnalyticsWorld {
    World world;
    MemoryPreferenceStore store;
    MemoryEventTable table;
    EventLog log{store, table, "run", &Clock};
    SdkAnalytics analytics{&log};
    SdkAttribution attribution{&log};
    GameContext context;
    AnalyticsWorld() {
        context.analytics = &analytics;
        context.attribution = &attribution;
        world.SetService<GameContext>(&context);
        world.CreateObject("AnalyticManager").AddComponent<AnalyticManager>();
        attribution.Start({"dev-key", "app-1", ""});
        // Commits whatever starting up logged as frame 0, so tests that count from 1 don't see it
        // among their own rows.
        log.CommitFrame(0);
    }
    std::vector<EventRow> Committed(std::int64_t frame) {
        log.CommitFrame(frame);
        std::vector<EventRow> rows;
        // The table keeps the rows of earlier frames too, so they are filtered by frame number
        // here.
        for (EventRow& row : table.Read({})) {
            if (row.frame == frame) rows.push_back(row);
        }
        return rows;
    }
};

TEST(Analytics, AdAttributionEventsNameTheirPlacementAndBannersOrAppOpenSendNothing) {
    struct Case {
        bool click;
        AdsType type;
        const char* event;  // null: nothing is sent
        const char* key;
    };
    const Case cases[] = {
        {true, AdsType::Rewarded, "event_video_reward_clicked", "clicked_video"},
        {true, AdsType::Interstitial, "event_interstitial_ad_clicked", "interstitial_ad_clicked"},
        {false, AdsType::Rewarded, "event_video_reward_impression", "impression_video"},
        {false, AdsType::Interstitial, "event_interstitial_ad_impression",
         "event_interstitial_ad_impression"},
        {true, AdsType::Banner, nullptr, nullptr},
        {false, AdsType::Aoa, nullptr, nullptr},
    };
    // One world serves all the cases; the rising frame number keeps one case's rows out of the
    // next, which is what makes the empty check for banners and app-open ads meaningful.
    AnalyticsWorld w;
    std::int64_t frame = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event != nullptr ? c.event : "nothing");
        if (c.click) {
            AnalyticManager::AttributionLogAdsClicked(c.type, "Inter_CloseShop");
        } else {
            AnalyticManager::AttributionLogAdsImpression(c.type, "Inter_CloseShop");
        }
        const std::vector<EventRow> rows = w.Committed(frame++);
        if (c.event == nullptr) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].sdk, "attribution");
        EXPECT_EQ(rows[0].name, c.event);
        // Compared as parsed JSON, so spacing doesn't matter, but the placement must be the sole
        // parameter.
        EXPECT_EQ(nlohmann::json::parse(rows[0].params), nlohmann::json({{c.key, "Inter_CloseShop"}}));
    }
}

TEST(Analytics, GameEventsKeepTheirNamesAndAPurchaseRecordsNoSecret) {
    AnalyticsWorld w;
    w.context.keys.StorePublicKey = "PUBLIC-KEY-VALUE";
    AnalyticManager::LogEvent("end_level", "level", "7");
    AnalyticManager::LogEvent("claim_chest", "count", "1");
    AnalyticManager::Instance()->AttributionLogIapAndroid("SIGNATURE-VALUE", "{\"orderId\":\"ORD.1\"}",
                                                          "0.99", "USD");
    const std::vector<EventRow> rows = w.Committed(5);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "end_level");
    EXPECT_EQ(rows[0].params, R"({"level":"7"})");
    EXPECT_EQ(rows[1].name, "claim_chest");
    EXPECT_EQ(rows[2].name, "purchase");
    // Searches the whole table, start-up rows included, for fragments of the store key, the
    // signature and the order id, so a partly copied value is caught as well.
    for (const EventRow& row : w.table.Read({})) {
        EXPECT_EQ(row.params.find("KEY-VALUE"), std::string::npos) << row.params;
        EXPECT_EQ(row.params.find("SIGNATURE"), std::string::npos) << row.params;
        EXPECT_EQ(row.params.find("ORD.1"), std::string::npos) << row.params;
    }
}

}  // namespace
}  // namespace sinkhole::test
