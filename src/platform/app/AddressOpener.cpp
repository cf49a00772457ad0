// AddressOpener.cpp: the address check and starting the system's opener with posix_spawnp (the address is
// never logged: it is a setting).
#include "platform/app/AddressOpener.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/log/Log.h"

#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace sinkhole {

bool IsOpenableAddress(std::string_view address) {
    constexpr std::size_t kMaxLength = 2048;
    if (address.empty() || address.size() > kMaxLength) return false;
    for (const char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    std::size_t schemeEnd = 0;
    if (address.substr(0, 8) == "https://") {
        schemeEnd = 8;
    } else if (address.substr(0, 7) == "http://") {
        schemeEnd = 7;
    } else {
        return false;
    }
    // A host: something before the path, query or fragment.
    const std::string_view rest = address.substr(schemeEnd);
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

bool AddressOpener::Open(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        log::Warn("app", "not an http or https address; nothing opened");
        return false;
    }
    last_ = std::string(address);
    if (program_.empty()) {
        log::Info("app", "an address would open here (no system opener)");
        return false;
    }
#if defined(__EMSCRIPTEN__)
    log::Info("app", "an address would open here (no system opener in the browser build)");
    return false;
#else
    // Reap the openers started earlier that have finished, so none lingers.
    std::erase_if(children_, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    std::vector<char*> argv = {program_.data(), last_.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        log::Info("app", "no ", program_, " to open an address with");
        return false;
    }
    children_.push_back(pid);
    ++opened_;
    log::Info("app", "an address opens with ", program_);
    return true;
#endif
}

}  // namespace sinkhole
