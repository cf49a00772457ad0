// PrivateFile.cpp: the 0600 atomic write and the whole-file read.
#include "platform/sdk/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/core/DataFile.h"
#include "platform/log/Log.h"

namespace sinkhole {

// Replaces a file by way of a temporary one, and reads a whole file back with failures turned into
// empty text. The write goes through open, write, flush and rename in that order, and the target
// keeps its old content until the rename. Empty text gives an empty file.
std::string WritePrivateFile(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path temp = path.string() + ".tmp";
    // The fixed temporary name means a leftover from an earlier run is reused; O_TRUNC drops its
    // content first.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot create " + temp.string() + ": " + std::strerror(errno);
    ::fchmod(fd, 0600);  // an older temporary left behind keeps its mode otherwise
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        // An interrupted call wrote nothing, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The text is taken before close() and unlink(), which may change errno.
            const std::string error = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return "cannot write " + temp.string() + ": " + error;
        }
        // write() may take fewer bytes than asked; the loop goes on with the rest.
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    // The flush has to come before the rename, or the name could point to data that is not on disk
    // yet after a crash.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temp.c_str());
        return "cannot flush " + temp.string();
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "cannot replace " + path.string();
    }
    return {};
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::string error;
    std::optional<std::string> text = ReadOptionalDataFile(path, error);
    if (!text) {
        // No text and no error means there is no file, which is normal and passes silently.
        if (!error.empty()) log::Warn("sdk", path.string(), " ", error, ": read as empty");
        return {};
    }
    return std::move(*text);
}

}  // namespace sinkhole
