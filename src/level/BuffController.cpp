// BuffController.cpp: the grant rules, the end of a buff and the pick-up drops.
#include "level/BuffController.h"

#include <glm/gtc/quaternion.hpp>

#include "game/RuntimeData.h"
#include "level/ILevelHole.h"
#include "platform/core/Require.h"
#include "platform/log/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/time/DelayedCalls.h"

namespace sinkhole {

// Reacts to two kinds of runtime values: level progress, which moves an index along a list of drop
// points, and the buff counters, whose return to zero makes the hole recompute. A passed point
// goes from OnProgress to ScheduleDrop and, after a delay, to Drop, which makes a child object.
// Grants come from outside through the Active methods. Nothing drops until canSpawnBuff is set
// from outside, and ClearBuff turns it off again.
BuffController::BuffController(Setup setup) : setup_(setup) {}

void BuffController::OnStart() {
    constexpr std::string_view kWho = "BuffController";
    // Later methods use the configuration without testing it, so its absence has to stop the start
    // here.
    Require(setup_.runtime, kWho, "the runtime data");
    Require(setup_.config, kWho, "the buff configuration");
    RuntimeData& runtime = *setup_.runtime;
    buffSpawningLevel_ = setup_.config->buffSpawningLevel;
    // A resumed level does not replay the drops it already had.
    const float progress = runtime.LevelProgressPercentage.Value();
    // With points 0.2 and 0.5 and a progress of 0.3, the index starts at 1. A point equal to the
    // progress is not skipped, which matches OnProgress, where a point counts only once progress
    // is above it.
    while (nextBuffSpawningLevel_ < static_cast<int>(buffSpawningLevel_.size()) &&
           buffSpawningLevel_[static_cast<std::size_t>(nextBuffSpawningLevel_)] < progress)
        ++nextBuffSpawningLevel_;
    SubscribeOptions<float> skip;
    // The value present at subscription is not a change, so it must not trigger a drop.
    skip.skipCurrent = true;
    subscriptions_.Add(
        runtime.LevelProgressPercentage.Subscribe([this](const float& x) { OnProgress(x); }, skip));
    SubscribeOptions<int> ended;
    ended.skipCurrent = true;
    // Counters tick through many values, but only the arrival at 0 ends a buff. Skipping the
    // current value keeps counters that begin at 0 from causing a recompute at once.
    ended.filter = [](const int& seconds) { return seconds == 0; };
    subscriptions_.Add(
        runtime.SpeedBuffCounter.Subscribe([this](const int&) { Recalculate(Stat::Speed); }, ended));
    subscriptions_.Add(
        runtime.ScaleBuffCounter.Subscribe([this](const int&) { Recalculate(Stat::Scale); }, ended));
    subscriptions_.Add(
        runtime.CapacityBuffCounter.Subscribe([this](const int&) { Recalculate(Stat::Capacity); }, ended));
}

void BuffController::OnDestroy() {
    // The slot is emptied only while it still names this controller, so a successor already
    // registered there is left alone.
    if (GetWorld().GetService<BuffController>() == this) GetWorld().SetService<BuffController>(nullptr);
    subscriptions_.Clear();
    // The waiting calls capture `this`, so they have to go before the object does.
    GetWorld().Delayed().CancelAll(this);
}

void BuffController::Recalculate(Stat stat) {
    ILevelHole* hole = setup_.hole;
    if (hole == nullptr) return;
    switch (stat) {
        case Stat::Speed:
            hole->RecalculateHoleSpeedWithRuntimeData();
            break;
        case Stat::Scale:
            hole->RecalculateHoleScaleWithRuntimeData();
            break;
        case Stat::Capacity:
            hole->RecalculateHoleCapacityWithRuntimeData();
            break;
    }
}

// The order of `counters`, of kFx and of the first three slots of granted_ must follow the order
// of Stat, as the enum value indexes all three. The counter is raised before the recompute so that
// the hole reads the buff as running.
void BuffController::Grant(Stat stat) {
    if (setup_.runtime == nullptr) return;
    RuntimeData& r = *setup_.runtime;
    ObservableValue<int>* counters[] = {&r.SpeedBuffCounter, &r.ScaleBuffCounter, &r.CapacityBuffCounter};
    ObservableValue<int>& own = *counters[static_cast<int>(stat)];
    // A counter already above 30 is left as it is, so a grant never shortens a buff.
    if (own.Value() < kBuffSeconds) own.Set(kBuffSeconds);
    for (ObservableValue<int>* other : counters) {
        if (other == &own) continue;
        // If scale is granted with 12 s of speed left and no capacity buff, speed returns to 30
        // and capacity stays at 0: a buff that is not running is not started.
        if (other->Value() > 0 && other->Value() < kBuffSeconds) other->Set(kBuffSeconds);
    }
    ++granted_[static_cast<std::size_t>(stat)];
    Recalculate(stat);
    if (ILevelHole* hole = setup_.hole) {
        constexpr HoleEffect::FXType kFx[] = {HoleEffect::FXType::SPEED, HoleEffect::FXType::SCALE,
                                              HoleEffect::FXType::CAPACITY};
        hole->ShowUpgradeFX(kFx[static_cast<int>(stat)]);
    }
}

void BuffController::ActiveSpeedBuff() {
    Grant(Stat::Speed);
}

void BuffController::ActiveScaleBuff() {
    Grant(Stat::Scale);
}

void BuffController::ActiveCapacityBuff() {
    Grant(Stat::Capacity);
}

// Selling time adds up, so 100 s left becomes 400. It leaves the other counters alone and asks for
// no recompute; its tally is slot 3, after the three of Stat.
void BuffController::ActiveSellingBuff() {
    if (setup_.runtime == nullptr) return;
    ObservableValue<int>& selling = setup_.runtime->SellingBuffCounter;
    selling.Set(selling.Value() + kSellingBuffSeconds);
    ++granted_[3];
    if (setup_.hole != nullptr) setup_.hole->ShowUpgradeFX(HoleEffect::FXType::MONEY);
}

// The index moves by one at most per call, so a jump past two points drops for the first now and
// for the second at the next change. Each early return leaves the index in place, and the same
// point is tried again.
void BuffController::OnProgress(float x) {
    if (nextBuffSpawningLevel_ >= static_cast<int>(buffSpawningLevel_.size()) || !canSpawnBuff) return;
    const auto index = static_cast<std::size_t>(nextBuffSpawningLevel_);
    using Type = BuffConfig::BuffType;
    if (setup_.runtime->Level.Value() == 1) {
        // The first level's own points; never read past their end, however long the configured list is.
        if (index >= buffSpawningLevelFirstLevel.size() || !(x > buffSpawningLevelFirstLevel[index])) return;
        constexpr Type kFirstLevel[] = {Type::CAPACITYBUFF, Type::SCALEBUFF, Type::SPEEDBUFF};
        // On level 1 the points 0.1, 0.2 and 0.3 give capacity, scale and speed; from index 3 on,
        // the drop is special.
        ScheduleDrop(index < 3 ? kFirstLevel[index] : Type::SPECIALBUFF, kSpecialDropDelay);
    } else {
        if (!(x > buffSpawningLevel_[index])) return;
        if (index == 0 || index == 4) {
            ScheduleDrop(Type::SPECIALBUFF, kSpecialDropDelay);
        } else {
            // The fallback generator starts from a fixed seed, and a number is drawn only when a
            // random drop is due.
            Random& random = setup_.random != nullptr ? *setup_.random : ownRandom_;
            ScheduleDrop(static_cast<Type>(random.Range(0, 3)), kRandomDropDelay);
        }
    }
    ++nextBuffSpawningLevel_;
}

// The place is taken now, not when the delay ends, so the pick-up appears where the hole was when
// the point was passed, at ground height.
void BuffController::ScheduleDrop(BuffConfig::BuffType type, double delay) {
    glm::vec3 at = setup_.hole != nullptr ? setup_.hole->Position() : glm::vec3(0.0f);
    at.y = 0.0f;
    DelayedCallOptions options;
    // The owner is the key by which CancelAll and PendingCount find these calls; without it
    // ClearBuff could not stop them.
    options.owner = this;
    options.ownerName = "BuffController";
    options.clock = TimeKind::Real;
    GetWorld().Delayed().After(
        delay, [this, type, at] { Drop(type, at); }, options);
}

void BuffController::Drop(BuffConfig::BuffType type, glm::vec3 at) {
    World& world = GetWorld();
    const std::string* name = setup_.config->GetBuffTemplate(type);
    const auto source = name != nullptr ? world.Templates().Find(*name) : nullptr;
    if (source == nullptr) {
        // The point stays used up when the template is missing, since the index moved on when the
        // drop was scheduled; only the tally is skipped.
        log::Warn("buff", "no pick-up template for buff type ", static_cast<int>(type));
        return;
    }
    // Made as a child of this object, which is how ClearBuff later finds it.
    GameObject& pickup = world.Instantiate(*source, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
    // Large holes see the map from far up: the pick-up grows with the hole so it reads at every size.
    const float holeScale = setup_.hole != nullptr ? setup_.hole->Scale() : 1.0f;
    // A hole at scale 2.5 sets the pick-up's scale to 2.5, replacing the template's own; at 1 or
    // below the template's scale stands.
    if (holeScale > 1.0f) pickup.GetTransform().SetLocalScale(glm::vec3(holeScale));
    ++dropped_[static_cast<std::size_t>(type)];
}

// Pending drops are cancelled along with the removal, otherwise one could still land on the
// cleared map. Running buffs and both tallies are kept, and dropping resumes only when
// canSpawnBuff is set again.
void BuffController::ClearBuff() {
    canSpawnBuff = false;
    GetWorld().Delayed().CancelAll(this);
    World& world = GetWorld();
    // The loop walks a copy of the child list, so destroying objects cannot disturb it.
    const std::vector<Transform*> pickups = GetTransform().Children();
    for (Transform* child : pickups) world.Destroy(child->Object());
    nextBuffSpawningLevel_ = 0;
}

std::size_t BuffController::PendingDrops() const {
    return GetWorld().Delayed().PendingCount(this);
}

}  // namespace sinkhole
