// Paths.cpp: data folder lookup (XDG) and the search for the game's data next to the executable.
#include "platform/app/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

namespace sinkhole {
namespace fs = std::filesystem;

namespace {
// A data folder is recognised by this file, so an unrelated "data" folder is never taken for it.
constexpr const char* kMarker = "sinkhole-data.txt";

// The error_code overload turns a missing or unreadable path into false instead of an exception,
// so FindAssetsDir can go on to its next candidate.
bool HoldsData(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / kMarker, ec);
}
}  // namespace

fs::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise an empty XDG_DATA_HOME would
    // give the relative path "sinkhole" under the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "sinkhole";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/sinkhole";
    return {};
}

// Kernel file systems hold no saves: a folder there cannot keep a file the game writes.
std::string RefuseKernelFileSystem(const fs::path& dir) {
#ifdef __EMSCRIPTEN__
    (void)dir;  // a page's folders live in memory and IndexedDB: there is no kernel file system to refuse
    return {};
#else
    struct statfs info {};
    // A path that statfs cannot examine is not refused; only a file system recognised below gives
    // an error.
    if (::statfs(dir.c_str(), &info) != 0) return {};
    const auto type = static_cast<unsigned long>(info.f_type);
    if (type == PROC_SUPER_MAGIC || type == SYSFS_MAGIC || type == DEVPTS_SUPER_MAGIC ||
        type == CGROUP2_SUPER_MAGIC)
        return "the data folder " + dir.string() + " is on a kernel file system (/proc, /sys), not a disk";
    return {};
#endif
}

std::string EnsurePrivateDir(const fs::path& dir) {
    if (dir.empty()) return "no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir";
    std::error_code ec;
    // A folder that already exists keeps its mode; DataDirModeWarning is what reports a wide one.
    if (fs::is_directory(dir, ec)) return RefuseKernelFileSystem(dir);
    fs::path built;
    // mkdir makes one level at a time, so the path is rebuilt part by part: for
    // /home/u/.local/share the loop tries /, /home, /home/u and so on, passing over what exists.
    for (const auto& part : dir) {
        built /= part;
        if (fs::is_directory(built, ec)) continue;
        // A failed mkdir is forgiven when the folder is there after all, as when another process
        // made it just after the check above.
        if (::mkdir(built.c_str(), 0700) != 0 && !fs::is_directory(built, ec)) {
            return "cannot create the data folder " + built.string() + ": " + std::strerror(errno);
        }
    }
    return RefuseKernelFileSystem(dir);
}

std::string DataDirModeWarning(const fs::path& dir) {
    struct stat info {};
    // The mask 077 keeps the group and other bits: 0700 leaves 0 and stays silent, 0750 leaves 050
    // and warns. A failed stat gives no warning either.
    if (::stat(dir.c_str(), &info) != 0 || (info.st_mode & 077) == 0) return {};
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return "the data folder " + dir.string() + " has mode " + mode +
           ": others may read the saves (chmod 700 it)";
}

std::string CheckOutputFile(const std::string& path, const char* what) {
    if (path.empty()) return {};
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return std::string("cannot write the ") + what + " " + path + ": it is a folder";
    // Must be asked before the open, which creates a missing file and would make every path look
    // as if it had existed.
    const bool existed = fs::exists(path, ec);
    // Without O_TRUNC the probe leaves the content of an existing file as it was.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return std::string("cannot write the ") + what + " " + path + ": " + std::strerror(errno);
    ::close(fd);
    if (!existed) ::unlink(path.c_str());
    return {};
}

std::string CommandToRunThisGame() {
    if (const char* launcher = std::getenv("SINKHOLE_COMMAND"); launcher != nullptr && *launcher != '\0')
        return launcher;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "sinkhole";
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest = path;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view dir = rest.substr(0, colon);
            // For "/usr/bin:/opt/g" the first round leaves "/opt/g"; the second finds no colon,
            // empties the rest and so ends the loop.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            if (dir.empty()) continue;
            std::error_code same;
            // Compares the files themselves, not their spelling, so a symbolic link in a PATH
            // folder matches too; a folder without the file counts as no match.
            if (fs::equivalent(fs::path(dir) / "sinkhole", exe, same)) return "sinkhole";
        }
    }
    const fs::path here = fs::current_path(ec);
    const fs::path relative = ec ? fs::path() : exe.lexically_relative(here);
    // From /home/u, /home/u/g/sinkhole becomes "g/sinkhole"; from /home/u/g it would be a bare
    // "sinkhole", which a shell looks up in PATH, hence the "./". A path that climbs out with ".."
    // falls through to the absolute one.
    if (!relative.empty() && *relative.begin() != "..")
        return relative.has_parent_path() ? relative.string() : "./" + relative.string();
    return exe.string();
}

fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

std::optional<fs::path> FindAssetsDir(const std::string& explicitDir, std::string& tried) {
    tried.clear();
    if (!explicitDir.empty()) {
        tried = explicitDir;
        if (HoldsData(explicitDir)) return fs::path(explicitDir);
        return std::nullopt;
    }
    const fs::path exe = ExecutableDir();
    for (const fs::path& candidate : {exe / "data", exe / ".." / "share" / "sinkhole" / "data"}) {
        if (!tried.empty()) tried += ", ";
        // Folds the ".." away for the reader: /opt/g/bin/../share/sinkhole/data is listed as
        // /opt/g/share/sinkhole/data.
        tried += candidate.lexically_normal().string();
        if (HoldsData(candidate)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

}  // namespace sinkhole
