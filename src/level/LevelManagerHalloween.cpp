// LevelManagerHalloween.cpp: start, level loads, the level's end and the seasonal snapshot.
#include "level/LevelManagerHalloween.h"

#include "base/data/GameData.h"
#include "base/data/TemporalData.h"
#include "game/GameManager.h"
#include "game/RuntimeData.h"
#include "gameplay/MapController.h"
#include "level/LevelFlowServices.h"
#include "level/LevelLoader.h"
#include "level/MapFlow.h"
#include "platform/core/Require.h"

namespace sinkhole {

// Runs the level loop of the seasonal scene on top of LevelManager. The context is the normal one
// with its normal snapshot pointer cleared and the seasonal one set; the constructor picks the
// snapshot up from there and SaveTemporalProgress fills it. OnStart checks the parts and does the
// first load, while later loads raise the runtime level first. The snapshot belongs to the
// GameManager, which must outlive the context.
LevelContext LevelContext::FromGameHalloween(GameManager& game, const ConfigManager& config,
                                             MapBuilder& builder) {
    LevelContext context = FromGame(game, config, builder);
    context.temporal = nullptr;
    context.halloweenTemporal = &game.TemporalHalloweenData;
    return context;
}

LevelManagerHalloween::LevelManagerHalloween(Setup setup) : LevelManager(std::move(setup)) {
    // Reads the inherited context_, since `setup` has already been moved from here.
    temporalHalloweenData = context_.halloweenTemporal;
}

void LevelManagerHalloween::OnStart() {
    constexpr std::string_view kWho = "LevelManagerHalloween";
    RequireParts(kWho);
    Require(temporalHalloweenData, kWho, "the seasonal snapshot it saves into");
    CurrentLevelHoleBehavior = loader_->Hole();
    LoadNextLevel(true, false);
    services_->PlayMainMusic();  // the seasonal scene's services play the seasonal music
}

void LevelManagerHalloween::LoadNextLevel(bool firstTimeLoad, bool /*loadBonusLevel*/) {
    isBonusLevel_ = false;
    services_->AllowMapBuffs();
    if (firstTimeLoad) {
        loader_->FirstTimeLoad();
    } else {
        ++levelsMovedOn_;
        ResetStat();
        RuntimeData& runtime = *context_.runtime;
        // Raised before the loader is called, so a loader that reads the level sees the new one.
        runtime.Level.Set(runtime.Level.Value() + 1);
        loader_->LoadNextLevelPlatform();
        if (context_.user != nullptr) context_.user->IsBonusLevel = false;
    }
    WatchProgress();
    MapFlow* main = loader_->MainMap();
    // Both pointers are renewed after each load and become null together when there is no main
    // map.
    CurrentMap = main != nullptr ? &main->Map() : nullptr;
    CurrentLevelGroundCollider = CurrentMap != nullptr ? CurrentMap->groundCollider : nullptr;
}

void LevelManagerHalloween::EndCurrentLevel(bool /*loadBonusLevel*/) {
    LevelManager::EndCurrentLevel(false);
}

void LevelManagerHalloween::SaveTemporalProgress() {
    if (context_.user != nullptr) context_.user->IsBonusLevel = false;
    // Dereferenced without a check: OnStart's Require must have run first.
    FillSnapshot(*temporalHalloweenData);
}

}  // namespace sinkhole
