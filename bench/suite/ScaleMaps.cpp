// ScaleMaps.cpp: copies of the shipped data with a scale map as level 1, made by the map content generator.
#include "suite/ScaleMaps.h"

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <system_error>

#include "suite/BenchGame.h"

namespace sinkhole::bench {
namespace {

// The folders this process made, removed at its end.
struct Made {
    std::map<int, std::filesystem::path> folders;
    ~Made() {
        std::error_code ignored;
        for (const auto& [props, folder] : folders) std::filesystem::remove_all(folder, ignored);
    }
};

Made& Folders() {
    static Made made;
    return made;
}

}  // namespace

const std::vector<ScaleMap>& ScaleMaps() {
    // About one prop per 5 square units of the 24 units wide street past the pads, as densely as the
    // generator's random placement fits them.
    static const std::vector<ScaleMap> maps = {{300, 100.0f}, {1000, 250.0f}, {3000, 700.0f}};
    return maps;
}

std::filesystem::path ScaleData(const ScaleMap& map, std::string& error) {
    auto known = Folders().folders.find(map.props);
    if (known != Folders().folders.end()) return known->second;
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() /
                            ("sinkhole-scale-" + std::to_string(getpid()) + "-" + std::to_string(map.props));
    std::error_code failed;
    fs::remove_all(folder, failed);
    fs::copy(ShippedData(), folder, fs::copy_options::recursive, failed);
    if (failed) {
        error = "could not copy the data: " + failed.message();
        return {};
    }
    Folders().folders.emplace(map.props, folder);
    const std::string command = std::string(SINKHOLE_MAP_CONTENT) + " --scale '" + folder.string() +
                                "' --length " + std::to_string(map.length) + " --props " +
                                std::to_string(map.props) + " > /dev/null";
    if (std::system(command.c_str()) != 0) {
        error = "the map content generator failed for " + std::to_string(map.props) + " props";
        return {};
    }
    return folder;
}

}  // namespace sinkhole::bench
