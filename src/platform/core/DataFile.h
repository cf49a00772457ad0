// DataFile.h: reading one of the game's data files: a regular file of bounded size that lies in its folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sinkhole {

// The largest data file read (the largest map is about 140 kB).
inline constexpr std::uintmax_t kMaxDataFileBytes = 4u * 1024u * 1024u;

// The whole text of `path`, or nothing with the reason in `error`. Refused: anything but a regular file
// (a device or a fifo would never end), a file over `maxBytes`, and, when `root` is not empty, a file
// whose real place (through symbolic links) is outside `root`.
std::optional<std::string> ReadDataFile(const std::filesystem::path& path, const std::filesystem::path& root,
                                        std::string& error, std::uintmax_t maxBytes = kMaxDataFileBytes);

// Like ReadDataFile (with no folder to stay in) for a file that may be absent: nothing, with `error` left
// empty, when there is no file at `path` (a dangling link counts as none).
std::optional<std::string> ReadOptionalDataFile(const std::filesystem::path& path, std::string& error,
                                                std::uintmax_t maxBytes = kMaxDataFileBytes);

// Whether `name` names a file in its folder and nothing else: not empty, at most 128 bytes, no path
// separators, no control characters, not starting with a dot.
bool IsPlainName(std::string_view name);

}  // namespace sinkhole
