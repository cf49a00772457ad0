// Paths.h: where the game keeps saves and where it finds its data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sinkhole {

// The per-user data folder: $XDG_DATA_HOME/sinkhole, else ~/.local/share/sinkhole. Empty if neither is known.
std::filesystem::path DefaultDataDir();

// Creates `dir` (and missing parents) with mode 0700 for the folders it makes. Returns an error text or
// empty; a folder on a kernel file system (/proc, /sys) is an error.
std::string EnsurePrivateDir(const std::filesystem::path& dir);

// A warning when the data folder lets anyone but its owner in (mode wider than 0700), or empty.
std::string DataDirModeWarning(const std::filesystem::path& dir);

// Whether a file can be written at `path` (made and removed again when it was not there): an error text
// naming `what` ("report", "screenshot") and why, or empty.
std::string CheckOutputFile(const std::string& path, const char* what);

// How the player would type this game's command where they stand: what a launcher script put in
// SINKHOLE_COMMAND (scripts/play.sh), "sinkhole" when PATH finds this executable, else its path.
std::string CommandToRunThisGame();

// The folder holding this executable.
std::filesystem::path ExecutableDir();

// The game's data folder: `explicitDir` if given, else <exe>/data, else <exe>/../share/sinkhole/data.
// Returns nothing when no candidate holds the data; `tried` lists the places looked at.
std::optional<std::filesystem::path> FindAssetsDir(const std::string& explicitDir, std::string& tried);

}  // namespace sinkhole
