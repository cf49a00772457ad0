// Paths.cpp: data folder lookup (XDG) and the search for the game's data next to the executable.
#include "platform/app/Paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace sinkhole {
namespace fs = std::filesystem;

namespace {
// A data folder is recognised by this file, so an unrelated "data" folder is never taken for it.
constexpr const char* kMarker = "sinkhole-data.txt";

bool HoldsData(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / kMarker, ec);
}
}  // namespace

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "sinkhole";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/sinkhole";
    return {};
}

std::string EnsurePrivateDir(const fs::path& dir) {
    if (dir.empty()) return "no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir";
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return {};
    fs::path built;
    for (const auto& part : dir) {
        built /= part;
        if (fs::is_directory(built, ec)) continue;
        if (::mkdir(built.c_str(), 0700) != 0 && !fs::is_directory(built, ec)) {
            return "cannot create the data folder " + built.string() + ": " + std::strerror(errno);
        }
    }
    return {};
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
        tried += candidate.lexically_normal().string();
        if (HoldsData(candidate)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

}  // namespace sinkhole
