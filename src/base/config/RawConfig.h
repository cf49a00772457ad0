// RawConfig.h: configuration assets kept as JSON whose fields their own pieces define and read.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace sinkhole {

// The file is loaded, parsed and kept as JSON; the piece that owns the asset reads its fields with
// JsonFields and reports problems the same way.
struct RawConfig {
    std::string sourceFile;
    nlohmann::json data = nlohmann::json::object();
};


}  // namespace sinkhole
