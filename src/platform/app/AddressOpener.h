// AddressOpener.h: opening a web address outside the game (the store page): the system's opener on the
// desktop, a log line elsewhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sinkhole {

// Only http:// and https:// addresses with a host, without spaces or control characters, of at most 2048
// bytes; anything else is refused.
bool IsOpenableAddress(std::string_view address);

// Starts `program` (looked up on PATH) with the address as its one argument, without a shell, and does not
// wait for it. A refused address, or no such program, is a log line and false.
class AddressOpener {
public:
    static constexpr const char* kSystemOpener = "xdg-open";

    // `program` empty: nothing is started, every open is a log line (headless runs, tests, the web build).
    explicit AddressOpener(std::string program = {}) : program_(std::move(program)) {}

    bool Open(std::string_view address);
    int Opened() const { return opened_; }
    const std::string& LastAddress() const { return last_; }

private:
    std::string program_;
    std::string last_;
    std::vector<int> children_;  // openers started and not reaped yet
    int opened_ = 0;
};

}  // namespace sinkhole
