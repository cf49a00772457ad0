// DataFile.cpp: the checked read of a data file (kind, size, place) and the plain-name rule.
#include "platform/core/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace sinkhole {
namespace fs = std::filesystem;

namespace {

// Reads whole files after checking their place, kind and size, and tests names. ReadDataFile calls
// Inside first when it has a root, then checks kind and size on the open descriptor, so these hold
// for the very file being read. Errors are phrases without a subject, for the caller to put the
// path in front. ReadOptionalDataFile sorts out absence and leaves the rest to ReadDataFile.
bool Inside(const fs::path& file, const fs::path& root) {
    std::error_code ec;
    const fs::path realFile = fs::canonical(file, ec);
    if (ec) return false;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) return false;
    // Compares whole path parts, so /data does not contain /database/a, as a text prefix would
    // suggest.
    const auto [rootEnd, fileAt] =
        std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
    return rootEnd == realRoot.end();
}

}  // namespace

std::optional<std::string> ReadDataFile(const fs::path& path, const fs::path& root, std::string& error,
                                        std::uintmax_t maxBytes) {
    if (!root.empty() && !Inside(path, root)) {
        std::error_code ec;
        // Inside is also false for a missing file, so the two cases are told apart here.
        error = fs::exists(path, ec)
                    ? "lies outside the data folder " + root.generic_string() + " (through a symbolic link)"
                    : "cannot be opened: " + std::string(std::strerror(ENOENT));
        return std::nullopt;
    }
    // Non-blocking, so that opening a fifo with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = "is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                " a data file may hold";
    } else {
        std::string read(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t at = 0;
        while (at < read.size()) {
            const ssize_t got = ::read(fd, read.data() + at, read.size() - at);
            // A signal interrupted the read before any data came; try again.
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            at += static_cast<std::size_t>(got);
        }
        // A file that shrank after fstat ends early and is refused. An empty file succeeds with an
        // empty string.
        if (at == read.size()) {
            text = std::move(read);
        } else {
            error = "could not be read whole";
        }
    }
    ::close(fd);
    return text;
}

std::optional<std::string> ReadOptionalDataFile(const fs::path& path, std::string& error,
                                                std::uintmax_t maxBytes) {
    error.clear();
    std::error_code ec;
    // When the check itself fails, ReadDataFile still runs, so the caller gets a reason rather
    // than "absent".
    if (!fs::exists(path, ec) && !ec) return std::nullopt;
    return ReadDataFile(path, {}, error, maxBytes);
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (const char c : name) {
        // Without the cast, bytes above 0x7f, as in UTF-8 names, would be negative where char is
        // signed and be refused as control characters.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace sinkhole
