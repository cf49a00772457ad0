// Log.cpp: formats log lines with a timestamp and level and sends them to stderr, the file and a sink.
#include "platform/log/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace sinkhole::log {
namespace {

struct State {
    Level level = Level::Info;
    std::FILE* file = nullptr;
    bool toStderr = true;
    Sink sink;
};

State& GetState() {
    static State state;
    return state;
}

void FormatTime(char* buffer, size_t size) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char base[32];
    std::strftime(base, sizeof base, "%H:%M:%S", &local);
    std::snprintf(buffer, size, "%s.%03d", base, static_cast<int>(millis));
}

}  // namespace

void SetLevel(Level level) { GetState().level = level; }
Level GetLevel() { return GetState().level; }
bool Enabled(Level level) { return level != Level::Off && level >= GetState().level; }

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
        case Level::Trace: return "trace";
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warn: return "warn";
        case Level::Error: return "error";
        case Level::Off: return "off";
    }
    return "?";
}

bool OpenFile(const std::filesystem::path& path) {
    CloseFile();
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) {
        Warn("log", "cannot open log file ", path.string());
        return false;
    }
    GetState().file = file;
    return true;
}

void CloseFile() {
    auto& state = GetState();
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
}

void SetStderrEnabled(bool enabled) { GetState().toStderr = enabled; }

void SetSink(Sink sink) { GetState().sink = std::move(sink); }

void Write(Level level, std::string_view category, std::string_view message) {
    auto& state = GetState();
    if (!Enabled(level)) return;
    char time[48];
    FormatTime(time, sizeof time);
    const std::string_view name = LevelName(level);
    if (state.toStderr) {
        std::fprintf(stderr, "%s %-5.*s [%.*s] %.*s\n", time, static_cast<int>(name.size()), name.data(),
                     static_cast<int>(category.size()), category.data(), static_cast<int>(message.size()),
                     message.data());
    }
    if (state.file) {
        std::fprintf(state.file, "%s %-5.*s [%.*s] %.*s\n", time, static_cast<int>(name.size()), name.data(),
                     static_cast<int>(category.size()), category.data(), static_cast<int>(message.size()),
                     message.data());
        std::fflush(state.file);
    }
    if (state.sink) state.sink(level, category, message);
}

Capture::Capture() : previous_(GetState().sink), previousStderr_(GetState().toStderr) {
    GetState().toStderr = false;
    GetState().sink = [this](Level level, std::string_view category, std::string_view message) {
        lines_.push_back({level, std::string(category), std::string(message)});
    };
}

Capture::~Capture() {
    GetState().sink = std::move(previous_);
    GetState().toStderr = previousStderr_;
}

int Capture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& line : lines_) {
        if (line.message.find(text) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace sinkhole::log
