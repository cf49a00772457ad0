// Log.h: the game's one logger, writing to stderr and to a log file in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sinkhole::log {

enum class Level { Trace = 0, Debug, Info, Warn, Error, Off };

// Lines below this level are dropped. Default: Info.
void SetLevel(Level level);
Level GetLevel();
bool Enabled(Level level);

// Parses "trace", "debug", "info", "warn", "error" or "off". Returns false on anything else.
bool ParseLevel(std::string_view text, Level& out);
std::string_view LevelName(Level level);

// Appends every line to this file (made 0600) as well as stderr; past kMaxFileBytes the file moves to
// <file>.1 (replacing the one there) and a fresh one is begun. Returns false (and logs why) when it cannot
// be opened. Control characters in messages are written escaped ("\n"), everywhere.
inline constexpr long kMaxFileBytes = 8L * 1024 * 1024;
bool OpenFile(const std::filesystem::path& path);
void CloseFile();

// Turns stderr output off (tests use this to keep their output quiet); the file and the sink still get lines.
void SetStderrEnabled(bool enabled);

// A sink that receives every line that passes the level; tests use it to check what was logged.
using Sink = std::function<void(Level, std::string_view category, std::string_view message)>;
void SetSink(Sink sink);

void Write(Level level, std::string_view category, std::string_view message);

template <typename... Args>
void Emit(Level level, std::string_view category, const Args&... args) {
    if (!Enabled(level)) return;
    std::ostringstream out;
    (out << ... << args);
    Write(level, category, out.str());
}

template <typename... Args>
void Trace(std::string_view category, const Args&... args) {
    Emit(Level::Trace, category, args...);
}
template <typename... Args>
void Debug(std::string_view category, const Args&... args) {
    Emit(Level::Debug, category, args...);
}
template <typename... Args>
void Info(std::string_view category, const Args&... args) {
    Emit(Level::Info, category, args...);
}
template <typename... Args>
void Warn(std::string_view category, const Args&... args) {
    Emit(Level::Warn, category, args...);
}
template <typename... Args>
void Error(std::string_view category, const Args&... args) {
    Emit(Level::Error, category, args...);
}

// Captures every line while alive (tests): restores the previous sink and stderr switch when destroyed.
class Capture {
public:
    struct Line {
        Level level;
        std::string category;
        std::string message;
    };
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // How many captured lines contain `text` in their message.
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Sink previous_;
    bool previousStderr_ = true;
};

}  // namespace sinkhole::log
