// MapConfig.h: the map templates, their prop layouts and the ground materials, looked up by level.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace sinkhole {

class JsonFields;
class Random;

// A ground material: a name for the renderer's material list and the colour it is drawn with.
struct MapMaterial {
    std::string name;
    glm::vec4 color{1.0f};
};

// Template lists hold template names. Every lookup wraps the level onto its list (levels count from
// 1); an empty list is refused at load, and a lookup on one throws ConfigError rather than reading
// outside it.
class MapConfig {
public:
    const std::string& GetMapTemplateForLevel(int level) const;
    const std::string& GetHalloweenMapTemplateForLevel(int level) const;
    // One bonus map per group of three levels: levels 1-3 the first, 4-6 the second, and so on.
    const std::string& GetBonusMapTemplateForLevel(int level) const;
    const std::string& GetMapObstacleTemplateForLevel(int level) const;
    const std::string& GetHalloweenMapObstacleTemplateForLevel(int level) const;
    const MapMaterial& GetRandomMapMaterial(Random& random) const;

    void ReadFields(const JsonFields& fields);
    void Validate() const;

    std::string sourceFile = "map.json";
    std::vector<std::string> mapTemplates;
    std::vector<std::string> halloweenMapTemplates;
    std::vector<std::string> bonusMapTemplates;
    std::vector<std::string> mapObstacleTemplates;
    std::vector<std::string> halloweenMapObstacleTemplates;
    std::vector<MapMaterial> mapMaterials;
};

}  // namespace sinkhole
