// PlayScene.h: builds the gameplay scene: the hole, its cameras and the level flow on the shipped maps.
#pragma once

#include <cstdint>
#include <filesystem>

#include "gameplay/hole/HoleBuilder.h"
#include "level/LevelSceneBuilder.h"

namespace sinkhole {

class ConfigManager;
class FloatingJoystick;
class GameManager;
class LevelHole;
class World;
namespace render {
class Camera;
class CameraDirector;
class RenderWorld;
}  // namespace render

// The name the game's configuration gives the hole built in code (config/player.json, playerTemplate).
inline constexpr const char* kHoleTemplate = "hole";

struct PlaySceneSetup {
    GameManager* game = nullptr;
    const ConfigManager* config = nullptr;
    std::filesystem::path assetsDir;
    render::CameraDirector* cameras = nullptr;
    FloatingJoystick* joystick = nullptr;  // null: the hole is not steered
    render::RenderWorld* renderWorld = nullptr;  // null: nothing is drawn (headless)
    const render::Camera* viewCamera = nullptr;  // the camera the frame is drawn with (outlives the scene)
    float viewAspect = 9.0f / 16.0f;
    std::uint64_t seed = 1;
    bool halloween = false;  // the seasonal scene: the seasonal level flow, screens and music, the lid's seasonal look
};

class EffectOverlay;
class PlayFlowServices;

struct PlaySceneParts {
    HoleParts hole;
    LevelHole* levelHole = nullptr;
    PlayFlowServices* flow = nullptr;
    EffectOverlay* overlay = nullptr;  // null when its templates are missing (logged)
    LevelSceneParts level;
};

// Needs the world's physics and tween systems, a started game manager with its runtime data bound, and
// the interface BuildUi made with the screen, popup and effect registrars. Sets the play-loop screens'
// links to this scene's level, hole and overlay. Throws what loading the map content throws.
PlaySceneParts BuildPlayScene(World& world, const PlaySceneSetup& setup);

}  // namespace sinkhole
