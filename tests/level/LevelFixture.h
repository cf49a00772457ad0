// LevelFixture.h: a world with the shipped maps, a stand-in hole, and a level manager over plain saved data.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/config/ConfigManager.h"
#include "base/data/GameData.h"
#include "base/data/TemporalData.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "level/ILevelHole.h"
#include "level/LevelFlowServices.h"
#include "level/LevelLoader.h"
#include "level/LevelManager.h"
#include "level/MapFlow.h"
#include "level/map/MapBuilder.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole::testing {

inline std::filesystem::path LevelDataDir() {
    return std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
}

inline const ConfigManager& LevelConfig() {
    static const ConfigManager config = ConfigManager::Load(LevelDataDir());
    return config;
}

// The hole as the flow sees it: records what it is asked and finishes a move when the test says so.
class StandInHole final : public Component, public ILevelHole {
public:
    Transform* standsOn = nullptr;
    int resetsForNewMap = 0;
    int resetsForPlaying = 0;
    int sales = 0;
    bool controllable = true;
    float scale = 1.0f;
    double holderValue = 0.0;  // the props in the mouth: their money
    float holderProgress = 0.0f;  // and their progress
    std::function<void()> pendingMove;
    std::function<void()> pendingBridge;

    void ResetForNewMap(Transform& startPoint) override {
        standsOn = &startPoint;
        ++resetsForNewMap;
    }
    void ResetForPlaying() override {
        ++resetsForPlaying;
        controllable = true;
    }
    void MoveToNewMap(Transform&, Transform& to, std::function<void()> buildBridge,
                      std::function<void()> onComplete) override {
        standsOn = &to;
        pendingBridge = std::move(buildBridge);
        pendingMove = std::move(onComplete);
    }
    void SetControllable(bool value) override { controllable = value; }
    MouthContents ReadMouth(std::vector<const GameObject*>&) const override {
        return {holderValue, holderProgress};
    }
    void SellAllObstaclesCollected() override { ++sales; }
    float Scale() const override { return scale; }
    void FinishMove() {
        auto done = std::move(pendingMove);
        pendingMove = nullptr;
        if (done) done();
    }
};

// The game manager's binding of a snapshot to the saved user (a level in progress keeps its stats).
inline void BindSnapshot(UserData& user, const TemporalData& s) {
    user.Money = s.TotalMoney;
    user.Level = s.levelToLoad;
    user.TotalScaleLevel = s.TotalScaleLevel;
    user.TotalSpeedLevel = s.TotalSpeedLevel;
    user.TotalCapacityLevel = s.TotalCapacityLevel;
    const bool fresh = s.loadCompleteNewLevel;
    user.LevelProgressPercentage = fresh ? 0.0f : s.LevelProgressPercentage;
    user.ScaleLevel = fresh ? 0 : s.ScaleLevel;
    user.SpeedLevel = fresh ? 0 : s.SpeedLevel;
    user.CapacityLevel = fresh ? 0 : s.CapacityLevel;
    user.AdsUpgradeWatchedThisStage = fresh ? 0 : s.AdsUpgradeWatchedThisStage;
}

// One playable scene. Start() binds the snapshot, builds the manager and runs its first frame.
struct LevelScene {
    World world;
    PhysicsSystem physics{world};
    tween::TweenSystem tweens{world};
    MapBuilder builder{world};
    GameData data{DateTime::FromUnixSeconds(1'700'000'000)};
    TemporalData temporal;
    std::shared_ptr<RuntimeData> runtime;
    LevelFlowStandIns services;
    DateTime now = DateTime::FromUnixSeconds(1'700'000'000);
    StandInHole* hole = nullptr;
    LevelLoader* loader = nullptr;
    LevelManager* manager = nullptr;
    int saves = 0;
    MoneyInPlay money;  // what the pads pay through, bound to the runtime data once it is made

    LevelScene() {
        world.SetService<MoneyInPlay>(&money);
        RegisterMapComponents(world.Registry());
        builder.LoadContent(LevelConfig().Obstacle, LevelDataDir());
    }
    ~LevelScene() {
        world.SetService<MoneyInPlay>(nullptr);
        if (runtime) runtime->Dispose();
    }

    LevelContext Context() {
        LevelContext context;
        context.world = &world;
        context.config = &LevelConfig();
        context.builder = &builder;
        context.runtime = runtime;
        context.temporal = &temporal;
        context.user = &data.User;
        return context;
    }

    void Start(bool bonusLevelsPlayable = kBonusLevelsPlayable) {
        BindSnapshot(data.User, temporal);
        runtime = std::make_shared<RuntimeData>(data, nullptr, now);
        money.Bind(runtime.get());
        hole = &world.CreateObject("Hole").AddComponent<StandInHole>();
        GameObject& root = world.CreateObject("LevelManager");
        loader = &root.AddComponent<LevelLoader>(Context(), hole);
        loader->bonusLevelsPlayable = bonusLevelsPlayable;
        LevelManager::Setup setup;
        setup.context = Context();
        setup.loader = loader;
        setup.services = &services;
        setup.saveAll = [this] {
            ++saves;
            manager->SaveTemporalProgress();
            return true;
        };
        setup.now = [this] { return now; };
        manager = &root.AddComponent<LevelManager>(std::move(setup));
        Frames(1);
    }

    void Frames(int count, double dt = 0.02) {
        for (int i = 0; i < count; ++i) world.Update(dt, dt);
    }
    MapFlow& Main() { return *loader->MainMap(); }
    MapFlow& Preview() { return *loader->PreviewMap(); }
    // Finishes the level: the victory screen's continue, then the hole's move to the next map.
    void FinishLevel(bool loadBonusLevel = false) {
        manager->EndCurrentLevel(loadBonusLevel);
        hole->FinishMove();
        Frames(1);
    }
};

}  // namespace sinkhole::testing
