// TimeZone.h: pins the process's local time zone for a test and restores the previous one afterwards.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace sinkhole::test {

class PinnedTimeZone {
public:
    // A POSIX TZ text, e.g. "UTC-7" (seven hours ahead of UTC) or "EST5EDT,M3.2.0,M11.1.0".
    explicit PinnedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~PinnedTimeZone() {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    PinnedTimeZone(const PinnedTimeZone&) = delete;
    PinnedTimeZone& operator=(const PinnedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace sinkhole::test
