// DatabaseBench.cpp: saving the three records with a 500-prop snapshot, and loading them, on the SQLite
// store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "base/data/Database.h"
#include "base/data/JsonTree.h"
#include "base/data/RecordJson.h"
#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace sinkhole {
namespace {

// Times the saving and loading of three game records through Database on a throwaway SQLite file,
// and the JSON work on the snapshot record alone. MakeRecords builds the input and BenchStore owns
// the file; each benchmark that touches the store makes its own BenchStore first and then the
// Database that writes through it. The clock is fixed, so records and database are given the same
// time on every run. Argument 0 is the number of props in the snapshot.
DateTime FixedNow() {
    return DateTime::FromUnixSeconds(1730380503);
}

struct Records {
    GameData game{FixedNow()};
    TemporalData temporal;
    TemporalHalloweenData halloween;
};

Records MakeRecords(int props) {
    Records r;
    r.game.User.Money = 123456.75;
    r.game.User.Level = 42;
    std::vector<Obstacledata> obstacles;
    obstacles.reserve(static_cast<size_t>(props));
    for (int i = 0; i < props; ++i) {
        const float f = static_cast<float>(i);
        // The numbers change with i so that the props do not all give the same text. For i = 100
        // the first triple is 37, 0.5, -113, the second has 730 in the middle, the third 1.1,
        // followed by 20 (100 % 40) and tier value 1 (100 % 3).
        obstacles.push_back({{f * 0.37f, 0.5f, -f * 1.13f},
                             {0.0f, f * 7.3f, 0.0f},
                             {1.0f, 1.0f + f * 0.001f, 1.0f},
                             i % 40,
                             static_cast<ItemTier>(i % 3)});
    }
    r.temporal.loadCompleteNewLevel = false;
    r.temporal.obstaclesData = std::move(obstacles);
    r.temporal.LevelProgressPercentage = 0.4f;
    return r;
}

// A database file in a fresh folder under the temp folder, removed afterwards.
class BenchStore {
public:
    // The process id keeps two benchmark programs running at once apart. Two BenchStores in one
    // process would share the folder, so their lifetimes must not overlap.
    BenchStore() {
        dir_ =
            std::filesystem::temp_directory_path() / ("sinkhole-bench-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        store_ = SqlitePreferenceStore::Open(dir_ / SqlitePreferenceStore::kFileName);
    }
    ~BenchStore() {
        // The store goes first, so the database file is no longer held by it when its folder is
        // deleted.
        store_.reset();
        std::error_code ec;
        // The error_code overload reports failure through ec instead of throwing, which would end
        // the program from a destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    // Refers into store_, so it must not outlive this object. The benchmarks declare their
    // Database after the BenchStore, and so it is destroyed before it.
    IPreferenceStore& Store() { return *store_; }
    SqlitePreferenceStore& Sqlite() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<SqlitePreferenceStore> store_;
};

void BM_SaveData(benchmark::State& state) {
    log::SetStderrEnabled(false);
    BenchStore bench;
    Database database(bench.Store(), &FixedNow);
    Records records = MakeRecords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        records.game.User.SessionPlayed++;  // a different text every time
        benchmark::DoNotOptimize(database.SaveData(records.game, records.temporal, records.halloween));
    }
    // Read once after the loop, outside the timing. It is the length of the snapshot's text only,
    // not of all three records.
    state.counters["bytes"] = static_cast<double>(bench.Store().GetString("TemporalData").size());
}
BENCHMARK(BM_SaveData)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same save followed by a checkpoint that makes it safe against power loss (disk wait included).
void BM_SaveDataAndSync(benchmark::State& state) {
    log::SetStderrEnabled(false);
    BenchStore bench;
    Database database(bench.Store(), &FixedNow);
    Records records = MakeRecords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        records.game.User.SessionPlayed++;
        database.SaveData(records.game, records.temporal, records.halloween);
        // Inside the loop, so that each iteration pays for one save and one checkpoint; set
        // against BM_SaveData, the difference is the price of the checkpoint.
        benchmark::DoNotOptimize(bench.Sqlite().Sync());
    }
}
BENCHMARK(BM_SaveDataAndSync)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadAll(benchmark::State& state) {
    log::SetStderrEnabled(false);
    BenchStore bench;
    Database database(bench.Store(), &FixedNow);
    const Records records = MakeRecords(static_cast<int>(state.range(0)));
    // Saved once before the loop: the loads need something to find, and the write stays out of the
    // timing.
    database.SaveData(records.game, records.temporal, records.halloween);
    for (auto _ : state) {
        auto game = database.LoadData();
        auto temporal = database.LoadTemporalData();
        auto halloween = database.LoadHTemporaHalloweenlData();
        benchmark::DoNotOptimize(game);
        benchmark::DoNotOptimize(temporal);
        benchmark::DoNotOptimize(halloween);
    }
}
BENCHMARK(BM_LoadAll)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The JSON alone, to tell the store's share of a save from the text's.
void BM_SnapshotToJson(benchmark::State& state) {
    const Records records = MakeRecords(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ToJson(records.temporal));
}
BENCHMARK(BM_SnapshotToJson)->Arg(500)->Unit(benchmark::kMicrosecond);

// Parsing the snapshot's text into a JSON tree, and then reading the record out of the tree.
void BM_SnapshotParse(benchmark::State& state) {
    // Only the text is kept; the records it came from are gone before the loop starts.
    const std::string text = ToJson(MakeRecords(static_cast<int>(state.range(0))).temporal);
    for (auto _ : state) benchmark::DoNotOptimize(JsonTree::Parse(text, kMaxJsonDepth));
}
BENCHMARK(BM_SnapshotParse)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_SnapshotFromJson(benchmark::State& state) {
    const std::string text = ToJson(MakeRecords(static_cast<int>(state.range(0))).temporal);
    for (auto _ : state) {
        // A new record each round, so the obstacle list cannot reuse capacity left by the round
        // before.
        TemporalData read;
        benchmark::DoNotOptimize(ReadJson(text, read));
    }
}
BENCHMARK(BM_SnapshotFromJson)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sinkhole
