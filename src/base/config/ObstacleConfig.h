// ObstacleConfig.h: the prop templates by index, for the normal and the seasonal maps.
#pragma once

#include <string>
#include <vector>

namespace sinkhole {

class JsonFields;

// A saved level stores each standing prop by its index in these lists. Lookups do not wrap: an
// index outside the list throws ConfigError naming the list.
class ObstacleConfig {
public:
    static constexpr std::size_t kMaxTemplates = 1000;  // prop templates in one list

    const std::string& GetObstacleByIndex(int index) const;
    const std::string& GetHalloweenObstacleByIndex(int index) const;
    // -1 when the name is not listed.
    int IndexOfObstacle(const std::string& name) const;

    void ReadFields(const JsonFields& fields);
    // Both lists must hold names; when a template folder is given, each name must be a file
    // <folder>/<name>.json there.
    void Validate(const std::string& templateFolder = {}) const;

    std::string sourceFile = "obstacle.json";
    std::vector<std::string> obstacleTemplates;
    std::vector<std::string> halloweenObstacleTemplates;
};

}  // namespace sinkhole
