// DataFingerprint.h: one short text that changes whenever any file of the game's data folder changes.
#pragma once

#include <filesystem>
#include <string>

namespace sinkhole {

// 64-bit FNV-1a over every regular file under `dataDir`: its path inside the folder and its bytes, in
// path order; as 16 hex digits. Empty when the folder cannot be read.
std::string DataFingerprint(const std::filesystem::path& dataDir);

}  // namespace sinkhole
