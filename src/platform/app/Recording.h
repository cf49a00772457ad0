// Recording.h: a run written down so that it plays again: what it started from and every frame's input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/AppEvents.h"
#include "platform/app/Ticks.h"

namespace sinkhole {

// What a run starts from, beside the game's code: enough to start the same run again.
struct RecordingStart {
    std::string version;          // the game that recorded it
    std::string dataFingerprint;  // of the game's data folder (DataFingerprint)
    std::uint64_t seed = 1;
    std::int64_t wallTicks = 0;  // the wall clock at the start, 100 ns ticks since 1970 UTC
    int startLevel = 0;
    int levels = 0;
    bool offline = false;
    bool bot = false;
    bool viewer = false;  // someone could see and close full-screen ads (a window)
    // The saved records (the preference store's keys and values) and the data folder's settings files.
    std::vector<std::pair<std::string, std::string>> records;
    std::vector<std::pair<std::string, std::string>> files;
};

// The data folder's files a recording carries: settings that change how the run plays. Account keys
// (sdk_settings.json) never go into a recording.
bool IsRecordedSettingsFile(const std::string& name);
extern const char* const kRecordedSettingsFiles[5];

// One frame as the driver fed it to the game: app events first, then the frame with its input.
struct RecordedFrame {
    std::vector<AppEvent> events;
    Ticks frameTicks = 0;
    InputFrame input;
};

// Writes a recording as the run goes: frames go into one buffer that is written out whenever it fills,
// so the frame loop allocates nothing once the buffer has grown; a run that dies keeps the frames
// written before.
class RecordingWriter {
public:
    // Opens `path` and writes the start; null with `error` set when it cannot.
    static std::unique_ptr<RecordingWriter> Open(const std::string& path, const RecordingStart& start,
                                                 std::string& error);
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // An app event the driver delivers before the next frame.
    void Event(AppEvent event);
    void Frame(Ticks frameTicks, const InputFrame& input);
    // The end: events after the last frame, the run's final state hash when the game has one. Returns an
    // error text, or empty once everything reached the file.
    std::string Finish(std::optional<std::uint64_t> stateHash);
    std::int64_t Frames() const { return frames_; }

private:
    RecordingWriter(std::FILE* file, std::string path);
    void WriteOut();

    std::FILE* file_;
    std::string path_;
    std::vector<unsigned char> buffer_;
    std::vector<AppEvent> events_;
    float contentWidth_ = 540;
    float contentHeight_ = 960;
    std::int64_t frames_ = 0;
    bool failed_ = false;
};

// A recording read back, checked field by field before a frame is played: sizes within their limits,
// numbers finite and in range, names from the known list.
class RecordingReader {
public:
    // Null with `error` set for a file that is not a whole, sound recording. A recording without its end
    // (the run died) keeps every whole frame and says so in `warning`.
    static std::unique_ptr<RecordingReader> Open(const std::string& path, std::string& error,
                                                 std::string& warning);

    const RecordingStart& Start() const { return start_; }
    std::int64_t FrameCount() const { return frameCount_; }
    // The recorded run's final state hash, when it ended cleanly and its game had one.
    std::optional<std::uint64_t> EndStateHash() const { return endHash_; }
    // App events after the last frame.
    const std::vector<AppEvent>& EndEvents() const { return endEvents_; }
    // The next frame into `frame` (its storage reused); false after the last.
    bool Next(RecordedFrame& frame);

private:
    RecordingReader() = default;
    std::vector<unsigned char> bytes_;
    std::size_t framesAt_ = 0;
    std::size_t at_ = 0;
    std::int64_t frameCount_ = 0;
    std::int64_t played_ = 0;
    RecordingStart start_;
    std::optional<std::uint64_t> endHash_;
    std::vector<AppEvent> endEvents_;
    float contentWidth_ = 540;
    float contentHeight_ = 960;
};

// Limits a recording is read within.
struct RecordingLimits {
    static constexpr std::size_t kMaxFileBytes = std::size_t{512} << 20;
    static constexpr std::uint32_t kMaxHeaderBytes = 64 << 10;
    static constexpr std::uint32_t kMaxRecords = 100000;
    static constexpr std::uint32_t kMaxKeyBytes = 4096;
    static constexpr std::uint32_t kMaxValueBytes = 16 << 20;
    static constexpr std::uint32_t kMaxFileEntryBytes = 1 << 20;
    static constexpr int kMaxEventsPerFrame = 64;
    static constexpr int kMaxPointersPerFrame = 255;
    static constexpr Ticks kMaxFrameTicks = 60 * kTicksPerSecond;
    static constexpr float kMaxContentSize = 100000.0f;
};

}  // namespace sinkhole
