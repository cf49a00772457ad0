// MapBuilder.h: loads the map, layout and prop templates and builds maps with their props in a world.
#pragma once

#include <filesystem>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace sinkhole {

class ComponentRegistry;
class GameObject;
class MapController;
class ObstacleConfig;
class World;

// Registers every component a map, layout or prop template may name: physics, scene, gameplay and the
// map piece's own mesh components.
void RegisterMapComponents(ComponentRegistry& registry);

class MapBuilder {
public:
    static constexpr const char* kMapFolder = "maps";
    static constexpr const char* kLayoutFolder = "layouts";

    explicit MapBuilder(World& world) : world_(world) {}

    // Builds the prop templates, then loads <data>/maps and <data>/layouts into the world's template
    // library (layouts name props, so props come first). Returns the number of templates loaded.
    // Throws ConfigError or TemplateError naming the file.
    int LoadContent(const ObstacleConfig& obstacles, const std::filesystem::path& dataDir);

    // Instantiates a map template at a world position; its root must carry a MapController. Throws
    // std::runtime_error for an unknown template or one without a MapController.
    MapController& BuildMap(const std::string& mapTemplate, glm::vec3 position = glm::vec3(0.0f));
    // Instantiates a layout template at the holder's origin, as one child of the map's prop holder; its
    // children are the level's props.
    GameObject& SpawnLayout(MapController& map, const std::string& layoutTemplate);
    // One prop at a world position and rotation under the holder, with its local scale.
    GameObject& SpawnObstacle(MapController& map, const std::string& propTemplate, glm::vec3 position,
                              glm::quat rotation, glm::vec3 scale);

private:
    World& world_;
};

}  // namespace sinkhole
