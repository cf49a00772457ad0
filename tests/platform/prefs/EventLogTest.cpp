// EventLogTest.cpp: the event log commits a frame's events with its preference writes, bounds its rows and
// reads them back, on SQLite and in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/prefs/EventLog.h"
#include "platform/prefs/MemoryEventTable.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqliteEventTable.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

namespace sinkhole {
namespace {

// Drives an event log over a preference store and an event table, checking what CommitFrame
// writes, drops and reports. Events and preference writes wait in the log until CommitFrame puts
// them out together in the store's transaction, after which the tests read the store and the table
// directly. This clock gives the same instant on each call, so the rows' times can be compared
// with fixed text.
std::string FixedClock() {
    return "2026-12-25T20:00:00.000Z";
}

// The same checks over both tables.
struct Backend {
    // Members are destroyed in reverse order: the table goes before the store it was opened on,
    // and the folder is removed last, once the database in it is closed.
    test::TempDir dir;
    std::unique_ptr<IPreferenceStore> store;
    std::unique_ptr<IEventTable> table;
    explicit Backend(bool sqlite) {
        if (sqlite) {
            auto opened = SqlitePreferenceStore::Open(dir / "prefs.sqlite3");
            // The table is opened on the concrete SQLite store, before the pointer moves into the
            // interface member. The move leaves the store object where it is, so what the table
            // was given stays valid.
            table = SqliteEventTable::Open(*opened);
            store = std::move(opened);
        } else {
            store = std::make_unique<MemoryPreferenceStore>();
            table = std::make_unique<MemoryEventTable>();
        }
    }
};

TEST(EventLog, AFrameIsWrittenWholeWithItsWritesAndTheOldestRowsGoPastTheBound) {
    for (const bool sqlite : {true, false}) {
        SCOPED_TRACE(sqlite ? "sqlite" : "memory");
        Backend b(sqlite);
        ASSERT_NE(b.table, nullptr);
        EventLog log(*b.store, *b.table, "run-1", &FixedClock, /*maxRows=*/5);

        log.Log("analytics", "end_level", R"({"level":"1"})");
        log.Log("analytics", "ad_impression_threshold", R"({"value":0.12})");
        log.Write("revenueAdinterstitial", "0");
        EXPECT_EQ(log.Read("revenueAdinterstitial"), "0") << "a pending write is what the frame reads";
        EXPECT_FALSE(b.store->HasKey("revenueAdinterstitial")) << "nothing is written before the frame ends";
        ASSERT_TRUE(log.CommitFrame(7));
        EXPECT_EQ(b.store->Get("revenueAdinterstitial"), "0");
        std::vector<EventRow> rows = b.table->Read({});
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].frame, 7);
        // Each row carries the size of its whole frame, so both rows say 2.
        EXPECT_EQ(rows[0].frameCount, 2);
        EXPECT_EQ(rows[1].frameCount, 2);
        EXPECT_EQ(rows[0].run, "run-1");
        EXPECT_EQ(rows[0].sdk, "analytics");
        EXPECT_EQ(rows[1].params, R"({"value":0.12})");
        EXPECT_LT(rows[0].id, rows[1].id);
        EXPECT_TRUE(log.CommitFrame(8)) << "an empty frame writes nothing and is no failure";

        // Past five rows the oldest go, and ids are never given twice.
        for (int frame = 9; frame < 12; ++frame) {
            log.Log("analytics", "frame_" + std::to_string(frame), "{}");
            log.Log("attribution", "event_video_reward_impression", "{}");
            ASSERT_TRUE(log.CommitFrame(frame));
        }
        rows = b.table->Read({});
        ASSERT_EQ(rows.size(), 5u);
        // Frame 7 took ids 1 and 2, the empty frame 8 took none, and frames 9 to 11 took 3 to 8.
        // Keeping five of these eight rows leaves 4 to 8. Id 4 is the second event of frame 9 and
        // stays without its partner, so the bound counts rows and not frames.
        EXPECT_EQ(rows.front().id, 4);
        EXPECT_EQ(rows.back().id, 8);
        EXPECT_EQ(b.table->Read({std::nullopt, std::string("frame_11")}).size(), 1u);
        // The rows are all stamped 2026-12-25 by the fixed clock, so asking for the day after
        // finds none.
        EXPECT_EQ(b.table->Read({std::string("2026-12-26"), std::nullopt}).size(), 0u);
    }
}

TEST(EventLog, AStoreThatRefusesTheFrameDropsItOnceWithOneLineInsteadOfPilingItUp) {
    // A store in a transaction already cannot open the frame's own: the frame is refused.
    MemoryPreferenceStore store;
    MemoryEventTable table;
    EventLog log(store, table, "run", &FixedClock);
    log::Capture capture;
    ASSERT_TRUE(store.BeginTransaction());
    for (int frame = 0; frame < 3; ++frame) {
        log.Log("analytics", "end_level", "{}");
        EXPECT_FALSE(log.CommitFrame(frame));
        // The refused event is gone, not kept for the next frame; otherwise a store that stays
        // blocked would make the queue grow by one event per frame.
        EXPECT_EQ(log.PendingEvents(), 0u);
    }
    store.RollbackTransaction();
    // Three refusals give one log line, since the log reports the change into failure and not each
    // failed frame.
    EXPECT_EQ(capture.Count("the event log cannot be written"), 1);
    log.Log("analytics", "end_level", "{}");
    EXPECT_TRUE(log.CommitFrame(3));
    // The single row is the event logged after the rollback; the three refused ones do not come
    // back.
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(capture.Count("the event log is written again"), 1);
}

TEST(EventLog, TimesAreUtcIsoWithMillisecondsAndRunIdsCarryTheirStart) {
    EXPECT_EQ(EventLog::UtcIso(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(EventLog::UtcIso(1'766'694'716'120), "2025-12-25T20:31:56.120Z");
    // Times before 1970 must round down: -1 ms is second -1 plus 999 ms. Division that rounds
    // toward zero would give second 0 and a negative millisecond part.
    EXPECT_EQ(EventLog::UtcIso(-1), "1969-12-31T23:59:59.999Z");
    // The id is the start time's digits without the milliseconds, then the low 32 bits of the
    // number as eight hex digits: 0xabcdef12345 loses its leading abc.
    EXPECT_EQ(EventLog::NewRunId("2026-12-25T20:38:36.120Z", 0xabcdef12345ULL), "20261225203836-def12345");
}

}  // namespace
}  // namespace sinkhole
