// HalloweenEventConfig.cpp: reading the event window and measuring what is left of it.
#include "base/config/HalloweenEventConfig.h"

#include <cstdio>
#include <system_error>

#include "base/config/ConfigError.h"
#include "base/config/JsonFields.h"

namespace sinkhole {
namespace {

// Reads the event's yearly window from up to two files and measures the time left in it. Load
// starts from the defaults and lets each file replace just the fields it holds, as a missing key
// falls back to the value already there. The window has no year, so SecondsLeft picks the years
// around the given time and compares plain wall seconds; CountdownText splits that result into
// units for display.
HalloweenEventConfig::MonthDayTime ReadMonthDayTime(const JsonFields& f, std::string_view key,
                                                     HalloweenEventConfig::MonthDayTime fallback) {
    if (!f.Has(key)) return fallback;
    const std::string text = f.String(key, "");
    HalloweenEventConfig::MonthDayTime t;
    char tail = 0;
    // The final %c catches trailing text: "10-20 00:00:00x" reads 6 items and is refused, as is a
    // text that stops early and reads fewer than 5.
    const int read = std::sscanf(text.c_str(), "%2d-%2d %2d:%2d:%2d%c", &t.month, &t.day, &t.hour, &t.minute,
                                 &t.second, &tail);
    // No year is known here, so February allows 29. The month is checked before it indexes this
    // table.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool ok = read == 5 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= kDays[t.month - 1] &&
                    t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
                    t.second <= 59;
    if (!ok) f.Fail(key, "must be \"MM-DD HH:MM:SS\" (a local wall time), got \"" + text + "\"");
    return t;
}

std::int64_t WallOf(int year, const HalloweenEventConfig::MonthDayTime& t) {
    return DateTime::WallSeconds(year, t.month, t.day, t.hour, t.minute, t.second);
}

void ReadFrom(HalloweenEventConfig& config, const std::filesystem::path& file, const std::filesystem::path& root) {
    std::error_code error;
    // The error_code form does not throw, so a file that is missing or cannot be queried leaves
    // the config as it was.
    if (!std::filesystem::exists(file, error)) return;
    const std::string name = file.generic_string();
    const nlohmann::json json = JsonFields::ReadFile(file, name, root);
    config.ReadFields(JsonFields(name, json));
}

}  // namespace

void HalloweenEventConfig::ReadFields(const JsonFields& f) {
    sourceFile = f.File();
    start = ReadMonthDayTime(f, "start", start);
    end = ReadMonthDayTime(f, "end", end);
    // A null clock counts as not given and keeps the one from an earlier file.
    if (f.Has("clock") && !f.Node()["clock"].is_null()) {
        const std::string text = f.String("clock", "");
        clock = DateTime::ParseIso(text);
        if (!clock) f.Fail("clock", "must be an ISO 8601 date and time, got \"" + text + "\"");
    }
}

HalloweenEventConfig HalloweenEventConfig::Load(const std::filesystem::path& assetsDir,
                                                const std::filesystem::path& dataDir) {
    HalloweenEventConfig config;
    // The order decides who wins: a data folder file with only "end" keeps the "start" read here.
    // An empty directory path skips its file.
    if (!assetsDir.empty()) ReadFrom(config, assetsDir / "config" / kFileName, assetsDir);
    if (!dataDir.empty()) ReadFrom(config, dataDir / kFileName, dataDir);
    return config;
}

std::optional<std::int64_t> HalloweenEventConfig::SecondsLeft(DateTime now) const {
    const std::int64_t wall = now.LocalWallSeconds();
    const int year = DateTime::YearOfWallSeconds(wall);
    // The window that ends next: this year's, or next year's once this year's end has passed.
    std::int64_t ends = WallOf(year, end);
    // With a window from 12-20 to 01-05, on 12-25 this year's end has passed, so the end moves to
    // next January; the start in that same year would fall after it and is taken one year earlier.
    if (wall > ends) ends = WallOf(year + 1, end);
    const int endYear = DateTime::YearOfWallSeconds(ends);
    std::int64_t starts = WallOf(endYear, start);
    if (starts > ends) starts = WallOf(endYear - 1, start);  // a window across the new year
    // Past this test the end lies ahead, so the result is at least 1.
    if (wall < starts || wall >= ends) return std::nullopt;
    return ends - wall;
}

HalloweenEventConfig::Remaining HalloweenEventConfig::Split(std::int64_t seconds) {
    Remaining r;
    // 90089 seconds split into 1 day, 1 hour, 1 minute and 29 seconds; for the hours, 90089 / 3600
    // is 25, and 25 % 24 is 1.
    r.days = seconds / 86400;
    r.hours = seconds / 3600 % 24;
    r.minutes = seconds / 60 % 60;
    r.seconds = seconds % 60;
    return r;
}

std::string HalloweenEventConfig::CountdownText(DateTime now) const {
    const std::optional<std::int64_t> left = SecondsLeft(now);
    // No window is open before the season either, so the finished text shows then too.
    if (!left || *left <= 0) return kFinishedText;
    const Remaining r = Split(*left);
    return "Event ends in: " + std::to_string(r.days) + " days " + std::to_string(r.hours) + " hours " +
           std::to_string(r.minutes) + " minutes " + std::to_string(r.seconds) + " seconds";
}

}  // namespace sinkhole
