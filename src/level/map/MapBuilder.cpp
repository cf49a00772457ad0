// MapBuilder.cpp: content loading and map, layout and prop instantiation.
#include "level/map/MapBuilder.h"

#include "base/config/ConfigManager.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/MapController.h"
#include "level/map/FovMeshCreator.h"
#include "level/map/GroundMeshGenerator.h"
#include "level/map/PropFactory.h"
#include "level/map/RandomPointOnMeshSurface.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/scene/SceneComponents.h"

namespace sinkhole {

// Fills the world's template library from the prop descriptions and the map and layout folders,
// then builds objects from those templates by name. BuildMap comes first in a level, because
// SpawnLayout and SpawnObstacle need the MapController it returns to know where to attach their
// objects. An unknown name throws before anything is created. The component types have to be
// registered before templates that use them can be turned into objects.
void RegisterMapComponents(ComponentRegistry& registry) {
    RegisterPhysicsComponents(registry);
    scene::RegisterSceneComponents(registry);
    RegisterGameplayComponents(registry);
    // Templates refer to this component by the quoted string, whose capitals differ from the class
    // name. Changing the string would break the templates that use it.
    registry.Register<FovMeshCreator>("FOVMeshCreator")
        .Optional("angle", &FovMeshCreator::angle)
        .Optional("radius", &FovMeshCreator::radius)
        .Optional("segments", &FovMeshCreator::segments)
        .Optional("mat", &FovMeshCreator::mat)
        .Optional("color", &FovMeshCreator::color);
    registry.Register<RandomPointOnMeshSurface>("RandomPointOnMeshSurface");
    registry.Register<GroundMeshGenerator>("GroundMeshGenerator")
        .Optional("groundHalfSize", &GroundMeshGenerator::groundHalfSize)
        .Optional("holeOutline", &GroundMeshGenerator::holeOutline)
        .ObjectField("holeTransform", &GroundMeshGenerator::holeTransform, false);
}

int MapBuilder::LoadContent(const ObstacleConfig& obstacles, const std::filesystem::path& dataDir) {
    TemplateLibrary& library = world_.Templates();
    // A layout refers to props by name, so moving this call below the folder loads would leave
    // those names unknown when the layouts are read.
    int loaded = PropFactory::BuildAll(library, obstacles, dataDir / ConfigManager::kPropFolder);
    loaded += library.LoadFolder(dataDir / kMapFolder, dataDir);
    loaded += library.LoadFolder(dataDir / kLayoutFolder, dataDir);
    log::Info("map", "loaded ", loaded, " prop, map and layout templates");
    return loaded;
}

// The controller can only be looked for once the map has been instantiated, so a map without one
// is already in the world when the check fails.
MapController& MapBuilder::BuildMap(const std::string& mapTemplate, glm::vec3 position) {
    const auto source = world_.Templates().Find(mapTemplate);
    if (source == nullptr) throw TemplateError(mapTemplate, "", "no map template of that name");
    GameObject& map = world_.Instantiate(*source, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* controller = map.GetComponent<MapController>();
    if (controller == nullptr) {
        // Removes the object just made before throwing, so a caller that catches the error is not
        // left with a map it has no handle to.
        world_.Destroy(map);
        throw TemplateError(source->File(), "", "a map needs a MapController on its root");
    }
    return *controller;
}

GameObject& MapBuilder::SpawnLayout(MapController& map, const std::string& layoutTemplate) {
    const auto source = world_.Templates().Find(layoutTemplate);
    if (source == nullptr) throw TemplateError(layoutTemplate, "", "no layout template of that name");
    // A map that names no holder takes its props directly under its root, so they still move with
    // the map.
    Transform* holder =
        map.obstacleHolderTransform != nullptr ? map.obstacleHolderTransform : &map.GetTransform();
    GameObject& layout = world_.Instantiate(*source, holder);
    // Resets the whole local pose after attaching, so the props' places in the layout count from
    // the holder whatever pose the layout's root was saved with.
    layout.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    layout.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    layout.GetTransform().SetLocalScale(glm::vec3(1.0f));
    return layout;
}

// Position and rotation are given in the world, but the scale is local to the holder: a prop with
// scale 2 under a holder scaled by 1.5 appears 3 times its size.
GameObject& MapBuilder::SpawnObstacle(MapController& map, const std::string& propTemplate, glm::vec3 position,
                                      glm::quat rotation, glm::vec3 scale) {
    const auto source = world_.Templates().Find(propTemplate);
    if (source == nullptr) throw TemplateError(propTemplate, "", "no prop template of that name");
    Transform* holder =
        map.obstacleHolderTransform != nullptr ? map.obstacleHolderTransform : &map.GetTransform();
    GameObject& prop = world_.Instantiate(*source, position, rotation, holder);
    // Set after the prop has been attached, and it replaces the scale from the template's root
    // instead of multiplying it.
    prop.GetTransform().SetLocalScale(scale);
    return prop;
}

}  // namespace sinkhole
