// PlayScene.h: builds the gameplay scene: the hole, its cameras and the level flow on the shipped maps.
#pragma once

#include <filesystem>

#include "core/level/LevelSceneBuilder.h"
#include "gameplay/hole/HoleBuilder.h"

namespace sinkhole {

class ConfigManager;
class FloatingJoystick;
class GameManager;
class LevelHole;
class World;
namespace render {
class CameraDirector;
class RenderWorld;
}  // namespace render

struct PlaySceneSetup {
    GameManager* game = nullptr;
    const ConfigManager* config = nullptr;
    std::filesystem::path assetsDir;
    render::CameraDirector* cameras = nullptr;
    FloatingJoystick* joystick = nullptr;  // null: the hole is not steered
    render::RenderWorld* renderWorld = nullptr;  // null: nothing is drawn (headless)
};

struct PlaySceneParts {
    HoleParts hole;
    LevelHole* levelHole = nullptr;
    LevelSceneParts level;
};

// Needs the world's physics and tween systems and a started game manager with its runtime data bound.
// Throws what loading the map content throws.
PlaySceneParts BuildPlayScene(World& world, const PlaySceneSetup& setup);

}  // namespace sinkhole
