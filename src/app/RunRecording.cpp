// RunRecording.cpp: the start of a recorded run gathered from the data folder, and put back for a replay.
#include "app/RunRecording.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/app/DataFingerprint.h"
#include "platform/app/Paths.h"
#include "platform/app/Recording.h"
#include "platform/app/Version.h"
#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace sinkhole {
namespace {
namespace fs = std::filesystem;

// Counts 100-nanosecond ticks since the system clock's epoch, so one second is 10'000'000 ticks.
// Anything finer is cut off by the cast.
std::int64_t WallTicksNow() {
    using namespace std::chrono;
    return duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch())
        .count();
}

// A settings file of the data folder, when it is a regular file within the recording's limit.
bool ReadSettingsFile(const fs::path& path, std::string& content) {
    std::error_code ec;
    // A missing file ends here without a warning, so a data folder that lacks some settings files
    // still records normally.
    if (!fs::is_regular_file(path, ec)) return false;
    // With an error code, file_size does not throw. A failed query is refused together with a file
    // above the limit.
    const auto size = fs::file_size(path, ec);
    if (ec || size > RecordingLimits::kMaxFileEntryBytes) {
        log::Warn("replay", path.string(), " is not recorded: larger than the recording takes");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The iterators read the stream's buffer directly. A failed open leaves failbit without
    // eofbit, so the file counts as unread instead of being recorded as empty.
    return static_cast<bool>(in) || in.eof();
}

// Looks for the same names that StartRecording gathers: the preference database and the recorded
// settings files. Other files in the folder do not count, and a query that fails counts as absent.
bool HoldsSave(const fs::path& dir) {
    std::error_code ec;
    if (fs::exists(dir / SqlitePreferenceStore::kFileName, ec)) return true;
    for (const char* name : kRecordedSettingsFiles) {
        if (fs::exists(dir / name, ec)) return true;
    }
    return false;
}

// main returns a non-zero exitCode at once, before it uses dataDir.
ReplaySetup Stop(const std::string& message) {
    std::fprintf(stderr, "sinkhole: %s\n", message.c_str());
    ReplaySetup setup;
    setup.exitCode = 2;
    return setup;
}

}  // namespace

// Gathers the whole start state before the writer opens, and touches the context only once the
// writer exists. It needs context.dataDir and context.assetsDir, which main sets just before the
// call.
std::string StartRecording(RunContext& context) {
    const Options& options = context.options;
    RecordingStart start;
    start.version = kVersion;
    start.dataFingerprint = DataFingerprint(context.assetsDir);
    start.seed = options.seed;
    start.wallTicks = WallTicksNow();
    start.startLevel = options.startLevel;
    start.levels = options.levels;
    start.offline = options.offline;
    start.bot = options.bot;
    // A bot run has a viewer even when headless. Without the bot it takes a windowed run with
    // neither screenshot nor video, so plain --headless gives false.
    start.viewer = options.bot || (!options.headless && options.screenshot.empty() && options.video.empty());
    std::error_code ec;
    const fs::path prefs = context.dataDir / SqlitePreferenceStore::kFileName;
    // Open can create a database, as StartReplay relies on. Testing for the file first keeps
    // recording from adding one to a folder that had none.
    if (fs::exists(prefs, ec)) {
        if (auto store = SqlitePreferenceStore::Open(prefs)) start.records = store->Entries();
    }
    for (const char* name : kRecordedSettingsFiles) {
        std::string content;
        if (ReadSettingsFile(context.dataDir / name, content)) start.files.emplace_back(name, std::move(content));
    }
    std::string error;
    std::unique_ptr<RecordingWriter> writer = RecordingWriter::Open(options.record, start, error);
    if (!writer) return error;
    context.record = std::move(writer);
    // The context takes the very number written to the recording, and StartReplay later restores
    // it, so both runs start from the same wall clock.
    context.wallStartTicks = start.wallTicks;
    log::Info("replay", "recording the run to ", options.record, " (", start.records.size(), " saved records, ",
              start.files.size(), " settings files)");
    return {};
}

// Checks come first and changes after: the data must match before the options are overwritten, and
// context.replay is set last, once the saves are back in place.
ReplaySetup StartReplay(RunContext& context, const fs::path& assetsDir, const fs::path& dataDir) {
    Options& options = context.options;
    std::string error, warning;
    std::shared_ptr<RecordingReader> reader = RecordingReader::Open(options.replay, error, warning);
    if (!reader) return Stop(error);
    const RecordingStart& start = reader->Start();
    const std::string fingerprint = DataFingerprint(assetsDir);
    if (start.dataFingerprint != fingerprint) {
        return Stop("the recording " + options.replay + " was made with other game data (fingerprint " +
                    start.dataFingerprint + "; the data in " + assetsDir.string() + " has " + fingerprint +
                    "), so it cannot play the same: not played");
    }
    if (!warning.empty()) std::fprintf(stderr, "sinkhole: %s\n", warning.c_str());
    // Unlike different game data, a different version is no reason to stop, so it gets a message
    // and the replay goes on.
    if (start.version != kVersion) {
        std::fprintf(stderr, "sinkhole: the recording was made by sinkhole %s, this is %s: it may play otherwise\n",
                     start.version.c_str(), kVersion);
    }
    // `options` refers to context.options, so these values replace the command line's, and main
    // sees them when it later builds the bot and the game.
    options.seed = start.seed;
    options.startLevel = start.startLevel;
    options.levels = start.levels;
    options.offline = start.offline;
    options.bot = start.bot;
    // A replay runs without a window unless a video or a screenshot was asked for.
    if (options.video.empty() && options.screenshot.empty()) options.headless = true;

    ReplaySetup setup;
    // main passes the raw --data-dir option here, not the default folder. Empty therefore means
    // that none was given, and the player's own saves stay out of the replay.
    if (dataDir.empty()) {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "sinkhole-replay-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's, so `pattern` then holds the real path.
        // Testing `ec` first keeps a failed temp folder lookup from creating the folder under a
        // relative path.
        if (ec || ::mkdtemp(pattern.data()) == nullptr) return Stop("cannot make a folder for the replay's saves");
        setup.dataDir = pattern;
        setup.temporary = true;
    } else {
        if (HoldsSave(dataDir)) {
            return Stop("a replay starts from the saves it recorded: --data-dir " + dataDir.string() +
                        " already holds a save (give an empty folder, or none for a temporary one)");
        }
        setup.dataDir = dataDir;
    }
    if (!start.records.empty()) {
        auto store = SqlitePreferenceStore::Open(setup.dataDir / SqlitePreferenceStore::kFileName);
        // All records go in as one transaction. After the first failed Set the remaining ones are
        // skipped and no commit is tried.
        bool written = store != nullptr && store->BeginTransaction();
        for (const auto& [key, value] : start.records) written = written && store->Set(key, value);
        if (!written || !store->CommitTransaction()) return Stop("cannot put the recorded saves back in " +
                                                                 setup.dataDir.string());
    }
    for (const auto& [name, content] : start.files) {
        // The names come from the reader's fixed list, so they stay inside the folder.
        std::ofstream out(setup.dataDir / name, std::ios::binary | std::ios::trunc);
        out << content;
        // Closing flushes the buffer, so a write that fails late, on a full disk for instance,
        // shows in the stream state tested next.
        out.close();
        if (!out) return Stop("cannot put the recorded " + name + " back in " + setup.dataDir.string());
    }
    // Moving the shared pointer leaves the reader object where it is, so `start` can still be read
    // below.
    context.replay = std::move(reader);
    context.wallStartTicks = start.wallTicks;
    return setup;
}

}  // namespace sinkhole
