// CrashSaveTest.cpp: a child process saves in a loop and is killed at random moments; every kill leaves a
// complete set of the three records from one of the last two saves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "base/data/Database.h"
#include "base/data/RecordFixtures.h"
#include "base/data/TimeZone.h"
#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

namespace sinkhole {
namespace {

struct Saved {
    GameData game{test::FixedNow()};
    TemporalData temporal;
    TemporalHalloweenData halloween;
};

// The records of save number n; the number goes into all three so a mix would show.
Saved RecordsFor(int n) {
    Saved s;
    s.game.User.SessionPlayed = n;
    s.game.User.Money = n * 10.5;
    s.temporal = test::ChangedSnapshot<TemporalData>(n);
    s.temporal.obstaclesData = test::SomeObstacles(80, n);
    s.temporal.levelToLoad = n;
    s.halloween = test::ChangedSnapshot<TemporalHalloweenData>(n);
    s.halloween.levelToLoad = n;
    return s;
}

[[noreturn]] void SaveForever(const std::filesystem::path& file, int reportFd) {
    log::SetStderrEnabled(false);
    auto store = SqlitePreferenceStore::Open(file);
    if (!store) ::_exit(2);
    Database database(*store, &test::FixedNow);
    const auto stored = database.LoadData();
    int n = stored ? stored->User.SessionPlayed : 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        ++n;
        const Saved s = RecordsFor(n);
        if (!database.SaveData(s.game, s.temporal, s.halloween)) ::_exit(3);
        if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(4);
    }
    ::_exit(0);
}

// The highest save number the child reported before it died.
int LastReported(int readFd, int previous) {
    int last = previous;
    int n = 0;
    while (::read(readFd, &n, sizeof n) == sizeof n) last = n;
    return last;
}

TEST(CrashSave, KilledSaverAlwaysLeavesOneOfTheLastTwoSaves) {
    test::PinnedTimeZone zone(test::kZone);
    test::TempDir dir;
    const auto file = dir / SqlitePreferenceStore::kFileName;
    std::mt19937 random(20241031);
    std::uniform_int_distribution<int> delayMicros(0, 8000);
    int confirmed = 0;  // save number known to be in the store
    int killedWhileSaving = 0;  // rounds with at least one save before the kill

    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const int before = confirmed;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(file, fds[1]);
        }
        ::close(fds[1]);
        // Every other round waits for the first save to land, so the kill hits the saving loop; the rest
        // kill at any moment from start-up on.
        int first = 0;
        const bool waited = round % 2 == 0 && ::read(fds[0], &first, sizeof first) == sizeof first;
        if (waited) confirmed = first;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with " << WEXITSTATUS(status);
        const int reported = LastReported(fds[0], confirmed);
        ::close(fds[0]);

        log::Capture capture;
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->MovedAside().empty());
        Database database(*store, &test::FixedNow);
        const auto game = database.LoadData();
        const auto temporal = database.LoadTemporalData();
        const auto halloween = database.LoadHTemporaHalloweenlData();
        if (reported == 0 && !game) {  // killed before the first save ever finished
            EXPECT_FALSE(temporal);
            EXPECT_FALSE(halloween);
            continue;
        }
        ASSERT_TRUE(game && temporal && halloween);
        const int n = game->User.SessionPlayed;
        EXPECT_TRUE(n == reported || n == reported + 1) << n << " after " << reported;
        const Saved expected = RecordsFor(n);
        EXPECT_EQ(*game, expected.game);
        EXPECT_EQ(*temporal, expected.temporal);
        EXPECT_EQ(*halloween, expected.halloween);
        EXPECT_TRUE(capture.Lines().empty());
        killedWhileSaving += n > before;
        confirmed = n;
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
    EXPECT_GE(killedWhileSaving, 100);
}

}  // namespace
}  // namespace sinkhole
