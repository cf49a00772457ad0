// LevelManager.cpp: start, level loads, the progress watch, ending a level and the level snapshot.
#include "level/LevelManager.h"

#include "base/config/ConfigManager.h"
#include "base/data/GameData.h"
#include "base/data/TemporalData.h"
#include "game/GameManager.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "gameplay/MapController.h"
#include "level/ILevelHole.h"
#include "level/LevelFlowServices.h"
#include "level/LevelLoader.h"
#include "level/MapFlow.h"
#include "platform/core/Require.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"

namespace sinkhole {

LevelContext LevelContext::FromGame(GameManager& game, const ConfigManager& config, MapBuilder& builder) {
    LevelContext context;
    context.world = &game.GetWorld();
    context.config = &config;
    context.builder = &builder;
    context.runtime = game.RuntimeData;
    context.temporal = &game.TemporalData;
    context.user = game.data ? &game.data->User : nullptr;
    return context;
}

LevelManager::LevelManager(Setup setup)
    : context_(std::move(setup.context)),
      loader_(setup.loader),
      services_(setup.services),
      saveAll_(std::move(setup.saveAll)),
      now_(std::move(setup.now)),
      game_(setup.game) {
    levelProgressPercentageRequired_ =
        Require(context_.config, "LevelManager", "the configuration").Game.levelProgressPercentageRequired;
    if (!now_) now_ = [] { return DateTime::Now(); };
    if (GameManager* game = game_.Get()) game->LevelManager = this;
}

void LevelManager::OnDestroy() {
    levelProgressObservable.Dispose();
    GameManager* game = game_.Get();
    if (game != nullptr && game->LevelManager == this) game->LevelManager = nullptr;
}

void LevelManager::RequireParts(std::string_view who) const {
    Require(context_.world, who, "its world");
    Require(context_.config, who, "the configuration");
    Require(context_.runtime.get(), who, "the runtime data");
    Require(loader_, who, "its LevelLoader");
    Require(services_, who, "the flow's services (the screens, or their stand-ins)");
}

void LevelManager::OnStart() {
    // What the flow cannot run without, checked once when it starts: every later step uses them as they are.
    constexpr std::string_view kWho = "LevelManager";
    RequireParts(kWho);
    Require(context_.temporal, kWho, "the level snapshot it saves into");
    CurrentLevelHoleBehavior = loader_->Hole();
    LoadNextLevel(true, false);
    services_->PlayMainMusic();
}

void LevelManager::LoadNextLevel(bool firstTimeLoad, bool loadBonusLevel) {
    RuntimeData& runtime = *context_.runtime;
    const bool leavingBonus = isBonusLevel_ && !firstTimeLoad;
    isBonusLevel_ = loadBonusLevel && loader_->bonusLevelsPlayable;
    if (!isBonusLevel_) services_->AllowMapBuffs();
    bonusFinished_ = false;
    if (firstTimeLoad) {
        // A launch never resumes a bonus level (a save during one names the level after it), so a flag
        // left set by such a save is cleared here rather than trusted.
        if (context_.user != nullptr) context_.user->IsBonusLevel = false;
        loader_->FirstTimeLoad();
        OfferOfflineReward();
    } else {
        ++levelsMovedOn_;
        if (leavingBonus) ++bonusLevelsMovedOn_;
        ResetStat();
        if (isBonusLevel_) {
            loader_->LoadBonusLevelPlatform();
            context_.temporal->levelToLoad = runtime.Level.Value() + 1;
        } else {
            if (loadBonusLevel) log::Info("level", "bonus levels are off: the next normal level follows");
            runtime.Level.Set(runtime.Level.Value() + 1);
            if (runtime.Level.Value() == 2) services_->ShowRatingPopup();
            loader_->LoadNextLevelPlatform();
        }
        if (context_.user != nullptr) context_.user->IsBonusLevel = isBonusLevel_;
    }
    WatchProgress();
    MapFlow* main = loader_->MainMap();
    CurrentMap = main != nullptr ? &main->Map() : nullptr;
    CurrentLevelGroundCollider = CurrentMap != nullptr ? CurrentMap->groundCollider : nullptr;
}

void LevelManager::OfferOfflineReward() {
    if (context_.user == nullptr) return;
    const std::optional<double> hours = OfflineHoursAway(context_.user->LastTimeLogOut, now_());
    if (!hours) return;
    // The launch's one offer is the game manager's; a manager without one offers once itself.
    GameManager* game = game_.Get();
    OfflineRewardOffer& offer = game != nullptr ? game->OfflineReward : ownOffer_;
    if (offer.Offer(*hours)) services_->ShowOfflineReward();
}

void LevelManager::WatchProgress() {
    levelProgressObservable.Dispose();
    watchFired_ = false;
    // A value already above the mark fires while subscribing, before the subscription is kept: the
    // flag makes it a one-shot either way.
    Subscription watch = context_.runtime->LevelProgressPercentage.Subscribe([this](const float& progress) {
        if (watchFired_ || !(progress > kEndgameProgress)) return;
        watchFired_ = true;
        if (MapFlow* main = loader_->MainMap()) {
            GameObject* group = main->InstantiateObstacleForProgressNextLevel();
            if (group != nullptr && CurrentLevelHoleBehavior != nullptr)
                CurrentLevelHoleBehavior->PrepareCollectibles(*group);
        }
        levelProgressObservable.Dispose();
    });
    if (!watchFired_) levelProgressObservable = std::move(watch);
}

void LevelManager::ResetStat() {
    RuntimeData& r = *context_.runtime;
    r.ScaleLevel.Set(0);
    r.CapacityLevel.Set(0);
    r.SpeedLevel.Set(0);
    r.LevelProgressPercentage.Set(0.0f);
    r.CapacityBuffCounter.Set(0);
    r.ScaleBuffCounter.Set(0);
    r.SpeedBuffCounter.Set(0);
    r.SellingBuffCounter.Set(0);
    r.AdsUpgradeWatchedThisStage.Set(0);
}

void LevelManager::EndCurrentLevel(bool loadBonusLevel) {
    services_->CloseVictoryScreens();
    if (isBonusLevel_) bonusFinished_ = true;
    if (saveAll_) saveAll_();
    if (!isBonusLevel_) {
        services_->EndAllBuffs();
        if (CurrentLevelHoleBehavior != nullptr) CurrentLevelHoleBehavior->SellAllObstaclesCollected();
        if (CurrentMap != nullptr) services_->CollectSellingSiteMoney(*CurrentMap);
    }
    levelProgressObservable.Dispose();
    const LifetimeWatch alive = lifetime_.Watch();
    loader_->TransitionToNewMap(
        [this, alive, loadBonusLevel] {
            if (alive.Alive()) OnTransitionDone(loadBonusLevel);
        },
        [this, alive] {
            if (alive.Alive()) BuildBridge();
        });
}

void LevelManager::OnTransitionDone(bool loadBonusLevel) {
    LoadNextLevel(false, loadBonusLevel);
    if (isBonusLevel_) {
        services_->ShowBonusMainPreview();
        PreviewBonusLevel();
        return;
    }
    services_->ShowInitialScreen(false);
    DelayedCallOptions options;
    options.clock = TimeKind::Real;
    options.lifetime = lifetime_.Watch();
    GetWorld().Delayed().After(
        kSpecialOfferDelay, [this] { services_->ShowSpecialOffer(); }, options);
}

void LevelManager::PreviewBonusLevel() {
    StartRoutine(PreviewBonusRoutine());
}

Routine LevelManager::PreviewBonusRoutine() {
    co_await WaitSeconds{0.5};
    services_->SetBonusPreviewCamera(true);
    co_await WaitSeconds{1.0};
    if (MapFlow* main = loader_->MainMap()) main->Init();
    co_await WaitSeconds{2.5};
    services_->SetBonusPreviewCamera(false);
    co_await WaitSeconds{1.0};
    services_->ShowInitialScreen(true);
}

void LevelManager::SaveTemporalProgress() {
    TemporalData& t = *context_.temporal;
    const RuntimeData& r = *context_.runtime;
    const MoneyInPlay* money = MoneyInPlay::Of(*context_.world);
    if (isBonusLevel_) {
        // levelToLoad already names the level after the bonus level: a restart skips the rest of it, with
        // the money of the bonus level's start. Once its reward was taken the level is over, and the
        // money it earned is kept (a restart during the walk to the next map would lose it otherwise).
        t.loadCompleteNewLevel = true;
        if (bonusFinished_) {
            t.additionMoney = money != nullptr ? money->Waiting() : 0.0;
            t.TotalMoney = t.additionMoney + r.Money.Value();
        }
        return;
    }
    FillSnapshot(t);
}

template <class Snapshot>
void LevelManager::FillSnapshot(Snapshot& t) {
    const RuntimeData& r = *context_.runtime;
    const MoneyInPlay* money = MoneyInPlay::Of(*context_.world);
    if (context_.user != nullptr) context_.user->IsBonusLevel = false;
    // Reads only: every amount on its way to the player waits in the money owner (held and flying props,
    // bundles on the pad, the credit queue, coins flying to the counter); props through the mouth that the
    // holder has not caught yet count as held and are left out of the standing props.
    inMouth_.clear();
    const MouthContents mouth =
        CurrentLevelHoleBehavior != nullptr ? CurrentLevelHoleBehavior->ReadMouth(inMouth_) : MouthContents{};
    t.additionMoney = (money != nullptr ? money->Waiting() : 0.0) + mouth.money;
    t.TotalMoney = t.additionMoney + r.Money.Value();
    // The props in the mouth are paid above and left out of the standing props: their progress goes with
    // them.
    t.LevelProgressPercentage = r.LevelProgressPercentage.Value() + mouth.progress;
    t.CapacityLevel = r.CapacityLevel.Value();
    t.SpeedLevel = r.SpeedLevel.Value();
    t.ScaleLevel = r.ScaleLevel.Value();
    t.TotalCapacityLevel = r.TotalCapacityLevel.Value();
    t.TotalSpeedLevel = r.TotalSpeedLevel.Value();
    t.TotalScaleLevel = r.TotalScaleLevel.Value();
    t.AdsUpgradeWatchedThisStage = context_.user != nullptr ? context_.user->AdsUpgradeWatchedThisStage : 0;
    const float progress = t.LevelProgressPercentage;
    if (progress > levelProgressPercentageRequired_) {
        t.loadCompleteNewLevel = true;
        t.levelToLoad = r.Level.Value() + 1;
        t.obstaclesData.reset();
    } else if (progress != 0.0f) {
        t.loadCompleteNewLevel = false;
        t.levelToLoad = r.Level.Value();
        if (MapFlow* main = loader_->MainMap()) main->SaveObstacleData(inMouth_);
    } else {
        t.loadCompleteNewLevel = true;
        t.levelToLoad = r.Level.Value();
        t.obstaclesData.reset();
    }
}

template void LevelManager::FillSnapshot<TemporalData>(TemporalData&);
template void LevelManager::FillSnapshot<TemporalHalloweenData>(TemporalHalloweenData&);

void LevelManager::BuildBridge() {
    MapFlow* main = loader_->MainMap();
    MapFlow* preview = loader_->PreviewMap();
    if (main == nullptr || preview == nullptr || preview->Map().startPoint == nullptr) return;
    const float scale = CurrentLevelHoleBehavior != nullptr ? CurrentLevelHoleBehavior->Scale() : 1.0f;
    main->SpawnBridgePieces(preview->Map().startPoint->Position(), scale);
}

void LevelManager::StartPlay() {
    if (MapFlow* main = loader_->MainMap()) {
        main->StartPlay(*services_, CurrentLevelHoleBehavior);
        return;
    }
    services_->ShowMainScreen();
    if (CurrentLevelHoleBehavior != nullptr) CurrentLevelHoleBehavior->ResetForPlaying();
}

void LevelManager::ActiveSpeedBuff() {
    services_->ActiveSpeedBuff();
}
void LevelManager::ActiveScaleBuff() {
    services_->ActiveScaleBuff();
}
void LevelManager::ActiveCapacityBuff() {
    services_->ActiveCapacityBuff();
}
void LevelManager::ActiveSellingBuff() {
    services_->ActiveSellingBuff();
}

}  // namespace sinkhole
