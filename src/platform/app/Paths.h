// Paths.h: where the game keeps saves and where it finds its data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sinkhole {

// The per-user data folder: $XDG_DATA_HOME/sinkhole, else ~/.local/share/sinkhole. Empty if neither is known.
std::filesystem::path DefaultDataDir();

// Creates `dir` (and missing parents) with mode 0700 for the folders it makes. Returns an error text or empty.
std::string EnsurePrivateDir(const std::filesystem::path& dir);

// The folder holding this executable.
std::filesystem::path ExecutableDir();

// The game's data folder: `explicitDir` if given, else <exe>/data, else <exe>/../share/sinkhole/data.
// Returns nothing when no candidate holds the data; `tried` lists the places looked at.
std::optional<std::filesystem::path> FindAssetsDir(const std::string& explicitDir, std::string& tried);

}  // namespace sinkhole
