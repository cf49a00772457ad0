// PrivateFile.h: whole-file writes readable by the owner only (0600), replaced atomically.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sinkhole {

// Writes `text` to a temporary file beside `path` (created 0600), flushes it to disk and renames it over
// `path`, so a crash leaves the old file or the new one, never half of either. Returns an error text, or
// empty on success.
std::string WritePrivateFile(const std::filesystem::path& path, std::string_view text);

// The whole file, or empty when it is missing or unreadable. Anything but a regular file of at most
// kMaxDataFileBytes (a device, a fifo, a huge file) reads as empty, with a warning.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace sinkhole
