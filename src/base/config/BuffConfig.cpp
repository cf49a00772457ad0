// BuffConfig.cpp: reading and checking buff.json.
#include "base/config/BuffConfig.h"

#include <stdexcept>

#include "base/config/ConfigError.h"
#include "base/config/JsonFields.h"

namespace sinkhole {

// The drop points are read from the raw node so that an error can name the exact element: text in
// third place is reported at /buffSpawningLevel/2. An empty list is accepted, both here and by
// Validate.
void BuffConfig::ReadFields(const JsonFields& f) {
    sourceFile = f.File();
    buffTemplates = f.StringList("buffTemplates");
    buffSpawningLevel.clear();
    const nlohmann::json& node = f.Node();
    // Must precede the lookup below, because operator[] on a const JSON object requires the key to
    // exist.
    if (!node.contains("buffSpawningLevel")) f.Fail("buffSpawningLevel", "is missing");
    const nlohmann::json& points = node["buffSpawningLevel"];
    if (!points.is_array()) f.Fail("buffSpawningLevel", "must be a list of fractions");
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].is_number())
            throw ConfigError(sourceFile, "/buffSpawningLevel/" + std::to_string(i), "must be a number");
        buffSpawningLevel.push_back(points[i].get<float>());
    }
}

void BuffConfig::Validate() const {
    // Extra templates are allowed. Once this has passed, GetBuffTemplate finds an entry for each
    // of the four types.
    if (buffTemplates.size() < static_cast<std::size_t>(kBuffTypeCount))
        throw ConfigError(sourceFile, "/buffTemplates",
                          "needs one template for each of the four buff types (speed, scale, capacity, "
                          "special), got " +
                              std::to_string(buffTemplates.size()));
    for (std::size_t i = 0; i < buffTemplates.size(); ++i) {
        if (buffTemplates[i].empty())
            throw ConfigError(sourceFile, "/buffTemplates/" + std::to_string(i),
                              "the template name is empty");
    }
    // Starting from 0 makes the first point obey the same rule as the rest. With 0.25, 0.5, 0.5
    // the third point fails, since it must be strictly above 0.5.
    float previous = 0.0f;
    for (std::size_t i = 0; i < buffSpawningLevel.size(); ++i) {
        const float point = buffSpawningLevel[i];
        if (!(point > previous) || point > 1.0f)
            throw ConfigError(
                sourceFile, "/buffSpawningLevel/" + std::to_string(i),
                "must be above the point before it (and 0) and at most 1, got " + std::to_string(point));
        previous = point;
    }
}

// The pointer refers into buffTemplates, so it must not be kept across another ReadFields, which
// replaces the list.
const std::string* BuffConfig::GetBuffTemplate(BuffType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kBuffTypeCount) return nullptr;
    return &buffTemplates.at(static_cast<std::size_t>(index));
}

}  // namespace sinkhole
