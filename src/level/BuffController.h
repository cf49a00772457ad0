// BuffController.h: grants the timed buffs and drops buff pick-ups as the level's progress passes its points.
#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "base/config/BuffConfig.h"
#include "platform/core/Lifetime.h"
#include "platform/reactive/SubscriptionBag.h"
#include "platform/runtime/Component.h"
#include "platform/time/Random.h"

namespace sinkhole {

class ILevelHole;
class RuntimeData;

// One per gameplay scene; the pick-ups it drops are its children. Granting speed, scale or capacity sets
// that counter to at least 30 s and brings the other two of them, when running below 30 s, back up to 30;
// selling adds 300 s. The hole recomputes a statistic when its buff starts and when its counter reaches 0.
// Drops: level 1 follows its own fixed points (capacity, scale, speed, then special), every other level
// the configured points (index 0 and 4 special after 0.2 s, the others a random kind after 2 s). The delays
// run on real time and belong to the controller: ClearBuff cancels them. A level resumed part-way skips
// the points already passed. At most one pick-up drops per progress change.
class BuffController : public Component {
public:
    static constexpr int kBuffSeconds = 30;
    static constexpr int kSellingBuffSeconds = 300;
    static constexpr double kSpecialDropDelay = 0.2;
    static constexpr double kRandomDropDelay = 2.0;
    static constexpr std::array<float, 5> buffSpawningLevelFirstLevel{0.1f, 0.2f, 0.3f, 0.6f, 2.0f};

    struct Setup {
        RuntimeData* runtime = nullptr;
        const BuffConfig* config = nullptr;
        ILevelHole* hole = nullptr;  // may be null: nothing recomputes, drops land at the origin
        Random* random = nullptr;  // the game's seeded draws for the random kind; its own when null
    };

    explicit BuffController(Setup setup);

    bool canSpawnBuff = false;

    void ActiveSpeedBuff();
    void ActiveScaleBuff();
    void ActiveCapacityBuff();
    void ActiveSellingBuff();
    // Stops dropping, cancels pending drops, removes the pick-ups on the map and starts the points again.
    void ClearBuff();

    int NextBuffSpawningLevel() const { return nextBuffSpawningLevel_; }
    std::size_t PendingDrops() const;
    // Pick-ups dropped so far, per BuffType (the run's figures).
    const std::array<int, BuffConfig::kBuffTypeCount>& Dropped() const { return dropped_; }
    // Buffs granted so far: speed, scale, capacity, selling.
    const std::array<int, 4>& Granted() const { return granted_; }

    void OnStart() override;
    void OnDestroy() override;

private:
    enum class Stat { Speed, Scale, Capacity };
    void Grant(Stat stat);
    void OnProgress(float progress);
    void ScheduleDrop(BuffConfig::BuffType type, double delay);
    void Drop(BuffConfig::BuffType type, glm::vec3 at);
    void Recalculate(Stat stat);

    Setup setup_;
    std::vector<float> buffSpawningLevel_;
    int nextBuffSpawningLevel_ = 0;
    std::array<int, BuffConfig::kBuffTypeCount> dropped_{};
    std::array<int, 4> granted_{};
    Random ownRandom_{26};
    SubscriptionBag subscriptions_;
    Lifetime lifetime_;
};

}  // namespace sinkhole
