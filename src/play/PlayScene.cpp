// PlayScene.cpp: putting the gameplay scene together.
#include "play/PlayScene.h"

#include "core/config/ConfigManager.h"
#include "core/game/GameManager.h"
#include "gameplay/hole/HoleBehavior.h"
#include "gameplay/hole/Movement.h"
#include "gameplay/hole/PropKeeper.h"
#include "play/HoleOpeningSync.h"
#include "play/LevelHole.h"
#include "play/PlayCameraRig.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole {

PlaySceneParts BuildPlayScene(World& world, const PlaySceneSetup& setup) {
    PlaySceneParts parts;
    GameManager& game = *setup.game;
    const ConfigManager& config = *setup.config;

    tween::TweenManager* tweens = tween::TweenSystem::Find(world);
    PlayCameraRig& rig = world.CreateObject("CameraRig").AddComponent<PlayCameraRig>(*setup.cameras, *tweens);

    parts.hole = BuildHole(world, glm::vec3(0.0f));
    HoleBehavior& behavior = *parts.hole.behavior;
    behavior.cameraController = &rig.Controller();
    behavior.Init(*game.RuntimeData, config.Game);
    parts.hole.movement->joystick = setup.joystick;
    GameObject& root = behavior.Object();
    PropKeeper& keeper = root.AddComponent<PropKeeper>();
    keeper.mouth = parts.hole.mouth;
    parts.levelHole = &root.AddComponent<LevelHole>(parts.hole, game.RuntimeData, &keeper);
    if (setup.renderWorld != nullptr && behavior.holeScaler != nullptr)
        root.AddComponent<HoleOpeningSync>(*setup.renderWorld, *behavior.holeScaler);

    parts.level = BuildLevelScene(world, game, config, setup.assetsDir, parts.levelHole);
    return parts;
}

}  // namespace sinkhole
