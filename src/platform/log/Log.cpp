// Log.cpp: formats log lines with a timestamp and level and sends them to stderr, the file and a sink.
#include "platform/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace sinkhole::log {
namespace {

// Turns each accepted message into one timestamped line and hands it to up to three outputs:
// stderr, an append-only file and a caller's sink. Every function works on the single State that
// GetState() returns, so level, outputs and the running file size are shared program-wide. Write()
// is where it comes together: it checks the level, escapes the message, stamps the time, then
// serves the outputs in turn and rotates the file once it outgrows kMaxFileBytes. Capture borrows
// the sink and the stderr switch for its own lifetime.
struct State {
    Level level = Level::Info;
    std::FILE* file = nullptr;
    std::filesystem::path path;  // of the file
    long fileBytes = 0;  // written to it so far
    bool toStderr = true;
    Sink sink;
};

// The log file for appending, made readable by its owner only.
std::FILE* OpenPrivate(const std::filesystem::path& path) {
    // The mode given here counts only when the file is created; the fchmod below also narrows a
    // file that already existed.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    ::fchmod(fd, 0600);
    std::FILE* file = ::fdopen(fd, "a");
    // fdopen takes over the descriptor only when it succeeds, so on failure it still has to be
    // closed here.
    if (file == nullptr) ::close(fd);
    return file;
}

// A message with its control characters written out ("\n", "\x1b"), so that text from a save or a
// data file can never forge a line of its own; the common case of none costs one scan.
std::string_view Escaped(std::string_view message, std::string& buffer) {
    bool clean = true;
    // The unsigned cast keeps UTF-8 bytes of 0x80 and up out of the control range where char is
    // signed.
    for (const char c : message) clean = clean && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
    if (clean) return message;
    buffer.clear();
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            buffer += "\\n";
        } else if (c == '\r') {
            buffer += "\\r";
        } else if (c == '\t') {
            buffer += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            buffer += hex;
        } else {
            buffer += c;
        }
    }
    // The view points into the caller's buffer, which must outlive it and stay unchanged while it
    // is used.
    return buffer;
}

State& GetState() {
    // Built on first use, so logging from another static's constructor already finds it ready.
    static State state;
    return state;
}

void FormatTime(char* buffer, size_t size) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Taken from the same instant as the seconds, so both parts agree: 7 ms past 14:05:09 reads
    // "14:05:09.007".
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char base[32];
    std::strftime(base, sizeof base, "%H:%M:%S", &local);
    std::snprintf(buffer, size, "%s.%03d", base, static_cast<int>(millis));
}

}  // namespace

void SetLevel(Level level) {
    GetState().level = level;
}
Level GetLevel() {
    return GetState().level;
}
bool Enabled(Level level) {
    // Off is the highest value, so setting it as the level silences everything; the first test
    // stops a line written at Off itself from passing.
    return level != Level::Off && level >= GetState().level;
}

// Matches the exact lowercase names; `out` keeps its value when nothing matches.
bool ParseLevel(std::string_view text, Level& out) {
    static constexpr std::pair<std::string_view, Level> kNames[] = {
        {"trace", Level::Trace}, {"debug", Level::Debug}, {"info", Level::Info},
        {"warn", Level::Warn},   {"error", Level::Error}, {"off", Level::Off},
    };
    for (const auto& [name, level] : kNames) {
        if (text == name) {
            out = level;
            return true;
        }
    }
    return false;
}

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Trace:
            return "trace";
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warn:
            return "warn";
        case Level::Error:
            return "error";
        case Level::Off:
            return "off";
    }
    return "?";
}

bool OpenFile(const std::filesystem::path& path) {
    // The old file goes first, so a failed open leaves no log file and the warning below reaches
    // only stderr and the sink.
    CloseFile();
    std::FILE* file = OpenPrivate(path);
    if (!file) {
        Warn("log", "cannot open log file ", path.string());
        return false;
    }
    auto& state = GetState();
    state.file = file;
    state.path = path;
    struct stat info {};
    // Appending to an existing file counts what it already holds: one of 5 MiB rotates after about
    // 3 MiB more.
    state.fileBytes = ::fstat(::fileno(file), &info) == 0 ? static_cast<long>(info.st_size) : 0;
    return true;
}

void CloseFile() {
    auto& state = GetState();
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
}

void SetStderrEnabled(bool enabled) {
    GetState().toStderr = enabled;
}

void SetSink(Sink sink) {
    GetState().sink = std::move(sink);
}

void Write(Level level, std::string_view category, std::string_view message) {
    auto& state = GetState();
    if (!Enabled(level)) return;
    // Declared out here because `message` may view into it until the sink has run.
    std::string escapedText;
    message = Escaped(message, escapedText);
    char time[48];
    FormatTime(time, sizeof time);
    const std::string_view name = LevelName(level);
    if (state.toStderr) {
        // The views need not end in a null, so each is printed with its length; names are padded
        // to five characters to line up the categories.
        std::fprintf(stderr, "%s %-5.*s [%.*s] %.*s\n", time, static_cast<int>(name.size()), name.data(),
                     static_cast<int>(category.size()), category.data(), static_cast<int>(message.size()),
                     message.data());
    }
    if (state.file) {
        const int written =
            std::fprintf(state.file, "%s %-5.*s [%.*s] %.*s\n", time, static_cast<int>(name.size()),
                         name.data(), static_cast<int>(category.size()), category.data(),
                         static_cast<int>(message.size()), message.data());
        // Flushed per line so that the last lines before a crash have already left the process.
        std::fflush(state.file);
        state.fileBytes += written > 0 ? written : 0;
        // Checked after writing, so the line that crosses the limit stays whole in the old file.
        if (state.fileBytes > kMaxFileBytes) {
            // The last full file is kept beside as <name>.1; the log goes on in a fresh one.
            std::fclose(state.file);
            std::filesystem::path previous = state.path;
            previous += ".1";
            std::error_code ec;
            std::filesystem::rename(state.path, previous, ec);
            // May come back null; later lines then skip the file and still go to the other
            // outputs.
            state.file = OpenPrivate(state.path);
            state.fileBytes = 0;
        }
    }
    if (state.sink) state.sink(level, category, message);
}

Capture::Capture() : previous_(GetState().sink), previousStderr_(GetState().toStderr) {
    GetState().toStderr = false;
    // The sink holds `this`, so nested captures must end in reverse order of creation. The level
    // is left alone: lines below it are not captured.
    GetState().sink = [this](Level level, std::string_view category, std::string_view message) {
        lines_.push_back({level, std::string(category), std::string(message)});
    };
}

Capture::~Capture() {
    GetState().sink = std::move(previous_);
    GetState().toStderr = previousStderr_;
}

// Counts lines, not occurrences: a message holding `text` twice adds one.
int Capture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& line : lines_) {
        if (line.message.find(text) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace sinkhole::log
