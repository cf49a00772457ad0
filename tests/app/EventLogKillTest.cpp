// EventLogKillTest.cpp: the autopilot plays while the game is killed at random moments; the event log then
// opens cleanly, no id repeats and no frame is half-written. SINKHOLE_KILL_ROUNDS sets the rounds (default
// 20; scripts/kill-events.sh runs 100).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "ProcessRunner.h"
#include "platform/prefs/SqliteEventTable.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace sinkhole::test {
namespace {

// Runs the game round after round on one data folder, ends each run with SIGKILL after a random
// delay, then opens the store and reads the event rows back. The folder is kept between rounds, so
// a later game starts on whatever the earlier kills left behind.
constexpr const char* kExe = SINKHOLE_EXE;

// Unset text, a word, zero or a negative number all end in 20: atoi gives 0 for "abc", and only a
// positive count is taken.
int Rounds() {
    const char* text = std::getenv("SINKHOLE_KILL_ROUNDS");
    const int rounds = text != nullptr ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : 20;
}

TEST(EventLogKill, KilledAtRandomTheLogOpensCleanlyWithUniqueIdsAndWholeFrames) {
    const std::string dir = MakeTempDir("kill-events");
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> millis(30, 900);
    const int rounds = Rounds();
    std::size_t events = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ChildProcess child = Start({kExe, "--headless", "--bot", "--seed", std::to_string(round + 1),
                                    "--data-dir", dir, "--log-level", "warn"});
        std::this_thread::sleep_for(std::chrono::milliseconds(millis(random)));
        // SIGKILL can't be caught, so the game gets no chance to finish a write. Wait then reaps
        // it, so the process is gone before the store is opened.
        kill(child.pid, SIGKILL);
        Wait(child, 30);

        auto store =
            SqlitePreferenceStore::Open(std::filesystem::path(dir) / SqlitePreferenceStore::kFileName);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->MovedAside().empty()) << "the store was damaged by the kill";
        auto table = SqliteEventTable::Open(*store);
        ASSERT_NE(table, nullptr);
        std::set<std::int64_t> ids;
        // A frame with frameCount 3 but two stored rows ends as seen 2, said 3 and fails below; a
        // frame that left no rows has no entry here.
        std::map<std::tuple<std::string, std::int64_t>, std::pair<int, int>> frames;  // seen, said
        const std::vector<EventRow> rows = table->Read({});
        for (const EventRow& row : rows) {
            EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
            auto& [seen, said] = frames[{row.run, row.frame}];
            ++seen;
            said = row.frameCount;
        }
        for (const auto& [frame, counts] : frames) {
            EXPECT_EQ(counts.first, counts.second)
                << "run " << std::get<0>(frame) << " frame " << std::get<1>(frame) << " is half-written";
        }
        // Overwritten, not added up: the check after the loop sees the last round's count.
        events = rows.size();
    }
    EXPECT_GT(events, 0u) << "no run lived long enough to log an event";
}

}  // namespace
}  // namespace sinkhole::test
