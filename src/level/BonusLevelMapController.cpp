// BonusLevelMapController.cpp: the bonus map's set-up, start and end-of-level props.
#include "level/BonusLevelMapController.h"

#include "game/RuntimeData.h"
#include "gameplay/BonusStageHooks.h"
#include "gameplay/EndgameObstacleGroup.h"
#include "gameplay/MapController.h"
#include "gameplay/MobController.h"
#include "level/ILevelHole.h"
#include "platform/log/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Runs a bonus stage through two one-way flags: one lets the creatures be placed once, the other
// lets play start once. StartPlay calls Init itself, so the creatures exist before BeginChase
// wakes them, whichever of the two is called first. The creature controller, the indicator and the
// stage hooks may each be absent, and every step tests for that, so the flow still reaches its
// end.
BonusLevelMapController::BonusLevelMapController(const LevelContext& context, MapController& map)
    : MapFlow(context, map) {
    mobController = map.Object().GetComponentInChildren<MobController>(true);
    // Handed over here so the runtime data is in place before Init asks for the first creatures.
    if (mobController != nullptr) mobController->runtime = context.runtime.get();
    if (Transform* indicator = map.GetTransform().Find(kIndicatorName))
        bonusLevelIndicator = &indicator->Object();
}

void BonusLevelMapController::SpawnAsMainBonusMap() {
    MapFlow::SpawnAsMainBonusMap();  // the indicator stays up until Init takes it away
}

// The base class places the map first; the indicator is then switched on, and the next Init
// switches it off again.
void BonusLevelMapController::SpawnAsPreviewBonusMap(const MapFlow& previous) {
    MapFlow::SpawnAsPreviewBonusMap(previous);
    if (bonusLevelIndicator != nullptr) bonusLevelIndicator->SetActive(true);
}

// The indicator is hidden on every call, ahead of the guard, while the creatures are placed on the
// first call only.
void BonusLevelMapController::Init() {
    if (bonusLevelIndicator != nullptr) bonusLevelIndicator->SetActive(false);
    if (initialised_) return;
    // Set before the lookup result is tested, so a map without a creature controller logs its
    // error once rather than on each call.
    initialised_ = true;
    if (mobController != nullptr) {
        mobController->InitialSpawnMob();
    } else {
        log::Error("bonus", Map().Object().Name(), " has no MobController: no creatures to chase");
    }
}

void BonusLevelMapController::StartPlay(ILevelFlowServices&, ILevelHole* hole) {
    if (playStarted_) return;  // a second tap while the countdown runs
    playStarted_ = true;
    Init();  // a tap before the preview sequence reached it still gets its creatures
    BonusStageHooks* hooks = BonusStageHooks::Of(GetWorld());
    if (hooks != nullptr && hooks->hideInitialScreen) hooks->hideInitialScreen();
    // The countdown may finish after this map is gone. The callback therefore holds a Ref and does
    // nothing when Get returns null.
    const Ref<BonusLevelMapController> self(this);
    auto begin = [self, hole] {
        if (BonusLevelMapController* map = self.Get()) map->BeginChase(hole);
    };
    if (hooks != nullptr && hooks->showCountDown) {
        hooks->showCountDown(std::move(begin));
    } else {
        // With no countdown to wait for, the chase begins inside this same call.
        begin();
    }
}

void BonusLevelMapController::BeginChase(ILevelHole* hole) {
    // The hole is reset before the controller is tested, so it becomes playable even on a map with
    // no creatures.
    if (hole != nullptr) hole->ResetForPlaying();
    // Looked up again rather than passed in, since a countdown may have run since StartPlay.
    BonusStageHooks* hooks = BonusStageHooks::Of(GetWorld());
    if (mobController == nullptr) {
        // With nothing to chase, progress jumps straight to its end value.
        if (Context().runtime) Context().runtime->LevelProgressPercentage.Set(MobController::kEndProgress);
        return;
    }
    mobController->ActiveMob();
    if (hooks != nullptr && hooks->showBonusMain) hooks->showBonusMain(false);
    mobController->StartSpawnMobRoutine();
}

// The base class may return null, and the group may lack the endgame component; either way the
// result is passed on as it came.
GameObject* BonusLevelMapController::InstantiateObstacleForProgressNextLevel() {
    GameObject* group = MapFlow::InstantiateObstacleForProgressNextLevel();
    if (group != nullptr) {
        if (auto* endgame = group->GetComponent<EndgameObstacleGroup>()) endgame->Init(true);
    }
    return group;
}

}  // namespace sinkhole
