// SettingsFile.h: reading one of the simulated services' optional JSON settings files.
#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace sinkhole {

// The file's JSON, or nothing when there is no file. A file that is there but is not a regular file of at
// most kMaxDataFileBytes, or not JSON, throws DataFileError naming it.
std::optional<nlohmann::json> ReadSettingsFile(const std::filesystem::path& path);

}  // namespace sinkhole
