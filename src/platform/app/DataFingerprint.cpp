// DataFingerprint.cpp: hashing the game's data folder, file by file in path order.
#include "platform/app/DataFingerprint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace sinkhole {
namespace {

constexpr std::uint64_t kOffset = 1469598103934665603ULL;
constexpr std::uint64_t kPrime = 1099511628211ULL;

// Folds bytes into the caller's running hash, so successive calls chain and where a file is split
// into chunks does not affect the result.
void Mix(std::uint64_t& hash, const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // Without the unsigned cast, a byte of 0x80 or more could sign-extend and flip the upper
        // bits too, on platforms where char is signed.
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= kPrime;
    }
}

}  // namespace

std::string DataFingerprint(const std::filesystem::path& dataDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path().lexically_relative(dataDir).generic_string());
    }
    // A missing folder or a failed step of the walk ends here, so a partial list is never hashed.
    if (ec) return {};
    // Directory iteration order is unspecified; sorting makes equal folders hash alike.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = kOffset;
    std::vector<char> chunk(1 << 16);
    for (const std::string& name : files) {
        Mix(hash, name.c_str(), name.size() + 1);  // the terminating zero keeps names and bytes apart
        std::ifstream in(dataDir / name, std::ios::binary);
        if (!in) return {};
        // The last short read fails but still delivers bytes, hence the gcount test: 70000 bytes
        // arrive as 65536, then 4464.
        while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
            Mix(hash, chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace sinkhole
