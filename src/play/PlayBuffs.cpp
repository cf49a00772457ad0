// PlayBuffs.cpp: putting the buff pieces into the gameplay scene.
#include "play/PlayBuffs.h"

#include "base/config/ConfigManager.h"
#include "game/GameManager.h"
#include "gameplay/BuffPopups.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/HoleEffect.h"
#include "gameplay/hole/HoleBehavior.h"
#include "gameplay/hole/HoleLayers.h"
#include "level/BuffController.h"
#include "level/LevelManager.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "play/LevelHole.h"
#include "play/PlayFlowServices.h"
#include "play/PlayScene.h"
#include "screens/BuffPopupOpener.h"

namespace sinkhole {

// Wires the buffs into a scene whose hole, level manager and flow are already in parts. The hole
// gets its HoleEffect, the pick-up layer its collision rules, and the new BuffController is made
// known to both the flow and the world. The hole's behavior must be set, while a missing physics
// system, context, level manager or flow only drops its own link.
BuffController& AddBuffs(World& world, const PlaySceneSetup& setup, PlaySceneParts& parts) {
    HoleBehavior& hole = *parts.hole.behavior;
    HoleEffect& effect = hole.Object().AddComponent<HoleEffect>();
    effect.anchor = hole.holeScaler;
    hole.holeEffect = &effect;

    if (PhysicsSystem* physics = PhysicsOf(world)) {
        // Goes through the whole row, kPickup against itself included, so pick-ups do not collide
        // with each other either.
        for (int layer = 0; layer < physics::kLayerCount; ++layer)
            physics->SetLayersCollide(buff_layers::kPickup, layer, layer == hole_layers::kHole);
    }

    BuffController::Setup buffs;
    buffs.runtime = setup.game->RuntimeData.get();
    buffs.config = &setup.config->Buff;
    buffs.hole = parts.levelHole;
    // Without a context, random keeps the default of Setup.
    if (const GameplayContext* context = world.GetService<GameplayContext>()) buffs.random = context->random;
    Transform* parent = parts.level.manager != nullptr ? &parts.level.manager->GetTransform() : nullptr;
    BuffController& controller =
        world.CreateObject("BuffController", parent).AddComponent<BuffController>(buffs);
    if (parts.flow != nullptr) parts.flow->buffs = Ref<BuffController>(&controller);
    world.SetService<BuffController>(&controller);
    controller.Object().AddComponent<BuffPopupOpener>();
    return controller;
}

}  // namespace sinkhole
