// MobController.h: the bonus level's stage on its map: creatures to chase, pick-ups, the money spouts and
// the 30-second limit.
#pragma once

#include <array>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/FieldCodec.h"
#include "platform/runtime/Ref.h"
#include "platform/time/Random.h"

namespace sinkhole {

class MobBehavior;
class MoneyHole;
class RuntimeData;

// Set up by InitialSpawnMob (the creatures appear, frozen, over the first second), started by ActiveMob
// and StartSpawnMobRoutine: pick-ups may appear every 1.5 s until `buffsCount` were taken, the spouts throw
// at 5, 10, 15 and 20 s, and the stage ends at 30 s or when the last creature is swallowed, whichever is
// first. Each creature swallowed grows the hole to 1 + (20 - creatures left) x 0.1. The end freezes what
// is left, stops what has not happened yet and raises the level's progress to 0.96, which places the end-
// of-level props at the exit. The bonus screens and the hole are reached through BonusStageHooks.
class MobController : public Component {
public:
    static constexpr double kBuffEverySeconds = 1.5;
    static constexpr float kBuffChanceAbove = 0.7f;
    static constexpr std::array<double, 4> kSpoutAt{5.0, 10.0, 15.0, 20.0};
    static constexpr double kRoundSeconds = 30.0;
    static constexpr float kEndProgress = 0.96f;
    static constexpr double kSpawnFxLead = 0.3;  // the effect shows this long before what it announces
    static constexpr double kSpawnSpread = 1.0;  // the first creatures appear within this (real time)
    static constexpr int kGrowthCount = 20;  // the growth counts from a stage of 20, whatever mobsCount is
    static constexpr float kGrowthPerMob = 0.1f;
    static constexpr int kMaxMobs = 29;  // the reward pays for 30 - mobsCount creatures: at least one

    std::vector<TemplateRef> mobs;
    TemplateRef buff;
    TemplateRef mobSpawnFX;
    TemplateRef buffSpawnFX;
    int mobsCount = 20;
    int buffsCount = 2;
    std::vector<MoneyHole*> moneyHoles;
    std::vector<Transform*> mobSpawnPoints;
    std::vector<Transform*> wanderPoints;
    std::vector<Transform*> buffSpawnPoints;
    int mobSpawned = 0;
    std::vector<Ref<MobBehavior>> mobList;
    // The progress the end raises; the world's gameplay context's runtime data when unset.
    RuntimeData* runtime = nullptr;

    void InitialSpawnMob();
    void ActiveMob();
    void StartSpawnMobRoutine();
    void DeactiveMob();
    void EndRound();
    void MobKilled();
    void BuffConsumed();

    bool Started() const { return started_; }
    bool Over() const { return over_; }
    // False once the stage is over, or its 30 s have run out this frame though the end has not run yet.
    bool Accepting() const;
    int Swallowed() const { return swallowed_; }
    // Hole scale after `left` creatures are left of a stage.
    static float HoleScaleFor(int left);
    // Why this stage cannot run as made (fewer spawn points than creatures, a count out of range, missing
    // spouts); empty when it can.
    std::string WhyNotPlayable() const;

    void OnCreate() override;

private:
    void SpawnMob(Transform& at, bool activate);
    void SpawnBuff(Transform& at);
    GameObject* PlaceFx(const TemplateRef& fx, Transform& at);
    Routine BuffRoutine();
    Routine Timeline();
    Random& Draws();

    RoutineHandle buffRoutine_{};
    RoutineHandle timeline_{};
    double startedAt_ = 0.0;
    bool started_ = false;
    bool over_ = false;
    int swallowed_ = 0;
    Random ownRandom_{0xb0b5};
};

}  // namespace sinkhole
