// ScaleMaps.h: the big maps the suite measures, written by the map content generator into a copy of the
// shipped data: level 1's map and layout replaced by a long street of hundreds or thousands of props.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sinkhole::bench {

struct ScaleMap {
    int props = 0;
    float length = 0.0f;
};

// 300, 1000 and 3000 props of twelve kinds.
const std::vector<ScaleMap>& ScaleMaps();

// A data folder like the shipped one whose first level plays the scale map; made once per process under
// the temporary folder and removed when the process ends. Empty, with `error` set, when the generator failed.
std::filesystem::path ScaleData(const ScaleMap& map, std::string& error);

}  // namespace sinkhole::bench
