// LevelManager.h: the level flow of the playable scene: loads the saved level, watches progress, ends a
// level and moves on, and writes the level snapshot whenever everything is saved.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/data/DateTime.h"
#include "game/ILevelManager.h"
#include "game/OfflineReward.h"
#include "level/LevelContext.h"
#include "platform/core/Lifetime.h"
#include "platform/reactive/Subscription.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class GameManager;
class GameObject;
class ILevelFlowServices;
class ILevelHole;
class LevelLoader;
class MapController;

class LevelManager : public Component, public ILevelManager {
public:
    static constexpr float kEndgameProgress = 0.95f;  // progress above this places the end-of-level props
    static constexpr double kSpecialOfferDelay = 1.0;  // real seconds after a normal level starts

    struct Setup {
        LevelContext context;
        LevelLoader* loader = nullptr;
        ILevelFlowServices* services = nullptr;
        std::function<bool()> saveAll;  // writes every record (the game manager's SaveData)
        std::function<DateTime()> now;  // the wall clock for the offline reward (null: the system clock)
        GameManager* game = nullptr;  // registered as its level manager while this lives
    };

    explicit LevelManager(Setup setup);

    // The current objects other pieces reach through the manager.
    GameObject* CurrentLevelGroundCollider = nullptr;
    ILevelHole* CurrentLevelHoleBehavior = nullptr;
    MapController* CurrentMap = nullptr;

    bool IsBonusLevel() const { return isBonusLevel_; }
    bool ProgressWatchRunning() const { return levelProgressObservable.Active(); }
    float LevelProgressPercentageRequired() const { return levelProgressPercentageRequired_; }
    LevelLoader& Loader() const { return *loader_; }
    // Levels (bonus levels included) this manager moved on from since the scene started.
    int LevelsMovedOn() const { return levelsMovedOn_; }
    // Of those, the bonus levels.
    int BonusLevelsMovedOn() const { return bonusLevelsMovedOn_; }

    void OnStart() override;
    void OnDestroy() override;

    void EndCurrentLevel(bool loadBonusLevel = false) override;
    virtual void LoadNextLevel(bool firstTimeLoad = false, bool loadBonusLevel = false);
    bool IsHalloween() const override { return false; }
    void SaveTemporalProgress() override;
    void ResetStat();
    void BuildBridge();
    void PreviewBonusLevel();
    // The first tap: the current map starts play.
    void StartPlay();
    void ActiveSpeedBuff();
    void ActiveScaleBuff();
    void ActiveCapacityBuff();
    void ActiveSellingBuff();

protected:
    Subscription levelProgressObservable;

    // What every flow checks when it starts (its snapshot apart).
    void RequireParts(std::string_view who) const;
    void WatchProgress();
    // The level in play into `t`: money, statistics, progress and how the next start loads it.
    template <class Snapshot>
    void FillSnapshot(Snapshot& t);

private:
    // The first load of a launch offers the reward for time away (at most once per launch).
    void OfferOfflineReward();
    void OnTransitionDone(bool loadBonusLevel);
    Routine PreviewBonusRoutine();

protected:
    LevelContext context_;
    LevelLoader* loader_;
    ILevelFlowServices* services_;
    std::function<bool()> saveAll_;
    std::function<DateTime()> now_;
    std::vector<const GameObject*> inMouth_;  // reused by every save
    Ref<GameManager> game_;  // it may go first when the world is torn down
    OfflineRewardOffer ownOffer_;  // without a game manager
    float levelProgressPercentageRequired_ = 0.0f;
    bool isBonusLevel_ = false;
    bool bonusFinished_ = false;  // the bonus level's reward was taken: its end is being saved
    bool watchFired_ = false;
    int levelsMovedOn_ = 0;
    int bonusLevelsMovedOn_ = 0;
    Lifetime lifetime_;
};

}  // namespace sinkhole
