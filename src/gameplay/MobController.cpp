// MobController.cpp: spawning creatures and pick-ups, the stage's timeline and its end.
#include "gameplay/MobController.h"

#include <algorithm>
#include <string>

#include "feedback/AudioAssistant.h"
#include "game/RuntimeData.h"
#include "gameplay/BonusLevelBuffBehavior.h"
#include "gameplay/BonusStageHooks.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/MobBehavior.h"
#include "gameplay/MoneyHole.h"
#include "platform/log/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/time/DelayedCalls.h"

namespace sinkhole {

namespace {
// Runs the bonus stage from its first creature to its end. InitialSpawnMob schedules the
// creatures, then ActiveMob wakes those already present and StartSpawnMobRoutine launches two
// routines, one for pick-ups and one for the spouts and the time limit. Creatures and pick-ups
// report back through their signals to MobKilled and BuffConsumed, which keep the counts. Both the
// time limit and the last swallow lead to EndRound, where over_ makes the end happen once and
// turns away whatever is still on its way.
constexpr double kFxLifetime = 2.0;
}

// Growth follows the creatures left, not those swallowed: 19 left gives 1.1 and 0 left gives 3.0.
// A stage of 10 therefore jumps to 2.1 at its first swallow, when 9 are left.
float MobController::HoleScaleFor(int left) {
    return 1.0f + static_cast<float>(kGrowthCount - left) * kGrowthPerMob;
}

void MobController::OnCreate() {
    mobList.reserve(static_cast<std::size_t>(std::max(mobsCount, 0)));
}

// Prefers the game's shared draws. Without a context it falls back to the controller's own
// generator, whose fixed seed repeats the same sequence.
Random& MobController::Draws() {
    const GameplayContext* context = GameplayContext::Of(GetWorld());
    return context != nullptr && context->random != nullptr ? *context->random : ownRandom_;
}

// Checks run in order and the first failure is the one reported, so a stage with several problems
// shows them one at a time.
std::string MobController::WhyNotPlayable() const {
    if (mobsCount < 1 || mobsCount > kMaxMobs)
        return "mobsCount " + std::to_string(mobsCount) + " is not between 1 and " +
               std::to_string(kMaxMobs) + " (the reward pays for 30 - mobsCount creatures)";
    if (static_cast<int>(mobSpawnPoints.size()) < mobsCount)
        return std::to_string(mobSpawnPoints.size()) + " spawn points for " + std::to_string(mobsCount) +
               " creatures";
    if (buffsCount < 0) return "buffsCount " + std::to_string(buffsCount) + " is below 0";
    if (buffsCount > 0 && buffSpawnPoints.empty()) return "pick-ups to take but no pick-up spawn points";
    // Only the length counts here: a null entry still fills its place, and Timeline skips it.
    if (moneyHoles.size() < kSpoutAt.size())
        return std::to_string(moneyHoles.size()) + " money spouts where the timeline uses " +
               std::to_string(kSpoutAt.size());
    if (wanderPoints.empty()) return "no wander points";
    if (mobs.empty()) return "no creature templates";
    return {};
}

// The effect is a child of the controller and removes itself after kFxLifetime. An empty reference
// or an unknown template gives null without a log line, so effects stay optional.
GameObject* MobController::PlaceFx(const TemplateRef& fx, Transform& at) {
    if (fx.Empty()) return nullptr;
    World& world = GetWorld();
    const auto source = world.Templates().Find(fx.name);
    if (source == nullptr) return nullptr;
    GameObject& made = world.Instantiate(*source, at.Position(), at.Rotation(), &GetTransform());
    world.Destroy(made, kFxLifetime);
    return &made;
}

void MobController::InitialSpawnMob() {
    mobSpawned = 0;
    Random& random = Draws();
    // Fisher-Yates over the spawn points, so each stage spreads its creatures differently.
    for (std::size_t i = mobSpawnPoints.size(); i > 1; --i)
        std::swap(mobSpawnPoints[i - 1], mobSpawnPoints[random.Index(i)]);
    // Taking the first `count` entries of the shuffled list gives each creature its own list
    // entry. With too few entries the stage goes on with fewer creatures.
    const int count = std::min(mobsCount, static_cast<int>(mobSpawnPoints.size()));
    if (count < mobsCount)
        log::Warn("bonus", Object().Name(), ": only ", mobSpawnPoints.size(), " spawn points for ", mobsCount,
                  " creatures");
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "MobController";
    options.clock = TimeKind::Real;
    for (int i = 0; i < count; ++i) {
        Transform* point = mobSpawnPoints[static_cast<std::size_t>(i)];
        const double delay = random.Value() * kSpawnSpread;
        GetWorld().Delayed().After(
            delay,
            [this, point] {
                SpawnMob(*point, false);
                // Counted when the creature is announced, kSpawnFxLead before it exists, so
                // mobSpawned can run ahead of mobList.
                ++mobSpawned;
            },
            options);
    }
}

// The effect plays at once and the creature follows 0.3 s of real time later. Conditions such as
// over_ and started_ are read inside the delayed call, because the stage may have started or ended
// in between.
void MobController::SpawnMob(Transform& at, bool activate) {
    PlaceFx(mobSpawnFX, at);
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "MobController";
    options.clock = TimeKind::Real;
    Transform* point = &at;
    GetWorld().Delayed().After(
        kSpawnFxLead,
        [this, point, activate] {
            if (mobs.empty()) return;
            World& world = GetWorld();
            const TemplateRef& pick = mobs[Draws().Index(mobs.size())];
            const auto source = world.Templates().Find(pick.name);
            if (source == nullptr) {
                log::Warn("bonus", "no creature template '", pick.name, "'");
                return;
            }
            GameObject& made =
                world.Instantiate(*source, point->Position(), point->Rotation(), &GetTransform());
            auto* mob = made.GetComponent<MobBehavior>();
            if (mob == nullptr) {
                log::Warn("bonus", "creature template '", pick.name, "' has no MobBehavior");
                world.Destroy(made);
                return;
            }
            // Seed, swallow check and listener are all in place before Init and Active, so a
            // creature never moves without them.
            mob->SeedOwnDraws(Draws().NextU64());
            mob->canBeSwallowed = [this] { return Accepting(); };
            mob->OnMobConsumed.AddListener(this, &MobController::MobKilled);
            mob->Init(wanderPoints);
            // A creature that appears after the stage ended (its spawn was already on its way) stays frozen.
            if (over_) {
                mob->Deactive();
            } else if (activate || started_) {
                // ActiveMob reaches only creatures already in mobList. One still in its lead time
                // at that moment would stay frozen, so it starts itself here through started_.
                mob->Active();
            }
            mobList.push_back(Ref<MobBehavior>(mob));
        },
        options);
}

void MobController::SpawnBuff(Transform& at) {
    PlaceFx(buffSpawnFX, at);
    DelayedCallOptions options;
    options.owner = this;
    options.ownerName = "MobController";
    options.clock = TimeKind::Real;
    Transform* point = &at;
    GetWorld().Delayed().After(
        kSpawnFxLead,
        [this, point] {
            // Unlike a creature, a pick-up announced just before the end is dropped: its effect
            // shows but nothing follows.
            if (over_) return;
            World& world = GetWorld();
            const auto source = world.Templates().Find(buff.name);
            if (source == nullptr) {
                log::Warn("bonus", "no bonus pick-up template '", buff.name, "'");
                return;
            }
            GameObject& made =
                world.Instantiate(*source, point->Position(), point->Rotation(), &GetTransform());
            if (auto* pickup = made.GetComponent<BonusLevelBuffBehavior>())
                pickup->OnBuffConsumed.AddListener(this, &MobController::BuffConsumed);
        },
        options);
}

void MobController::ActiveMob() {
    for (const Ref<MobBehavior>& ref : mobList) {
        // The list keeps its entries after a creature is gone, so each handle is checked before
        // use.
        if (MobBehavior* mob = ref.Get()) mob->Active();
    }
}

// Works once per controller: a second call, or one after the end, does nothing. startedAt_ is the
// zero point from which Accepting measures the round.
void MobController::StartSpawnMobRoutine() {
    if (started_ || over_) return;
    started_ = true;
    startedAt_ = GetWorld().Clock().Time();
    buffRoutine_ = StartRoutine(BuffRoutine());
    timeline_ = StartRoutine(Timeline());
}

bool MobController::Accepting() const {
    if (over_) return false;
    // Touches arrive in the fixed steps, which run ahead to the time the frame is about to reach, before
    // the frame's timeline runs: the later of the two clocks says whether the 30 s are up.
    const GameTime& clock = GetWorld().Clock();
    // Before the start a touch is accepted. Started at 12 s, with the frame clock at 41.99 and the
    // fixed clock at 42.01, the later one gives 30.01 s and the touch is refused, though EndRound
    // has not run yet.
    return !started_ || std::max(clock.Time(), clock.FixedTime()) - startedAt_ < kRoundSeconds;
}

// Loops until DeactiveMob stops it. buffsCount falls when a pick-up is taken, not when it appears,
// so several can lie on the map at once.
Routine MobController::BuffRoutine() {
    while (true) {
        co_await WaitSeconds{kBuffEverySeconds};
        if (buffsCount > 0 && Draws().Value() > kBuffChanceAbove && !buffSpawnPoints.empty()) {
            Transform* point = buffSpawnPoints[Draws().Index(buffSpawnPoints.size())];
            if (point != nullptr) SpawnBuff(*point);
        }
    }
}

Routine MobController::Timeline() {
    double at = 0.0;
    for (std::size_t i = 0; i < kSpoutAt.size(); ++i) {
        // kSpoutAt holds times from the start, while each wait counts from the previous one: the
        // waits are 5, 5, 5 and 5 s, then 10 s to reach 30.
        co_await WaitSeconds{kSpoutAt[i] - at};
        at = kSpoutAt[i];
        if (i < moneyHoles.size() && moneyHoles[i] != nullptr) moneyHoles[i]->SpawnMoney();
    }
    co_await WaitSeconds{kRoundSeconds - at};
    // Cleared first because EndRound stops timeline_ through DeactiveMob, and this routine is the
    // one still running.
    timeline_ = {};
    EndRound();
}

void MobController::DeactiveMob() {
    StopRoutine(buffRoutine_);
    StopRoutine(timeline_);
    buffRoutine_ = {};
    timeline_ = {};
    for (const Ref<MobBehavior>& ref : mobList) {
        if (MobBehavior* mob = ref.Get()) mob->Deactive();
    }
}

void MobController::EndRound() {
    if (over_) return;
    // Set before the hooks and signals below, so anything they call back into finds the stage over
    // and cannot end it twice.
    over_ = true;
    log::Info("bonus", "stage over: ", swallowed_, " creatures swallowed");
    BonusStageHooks* hooks = BonusStageHooks::Of(GetWorld());
    if (hooks != nullptr && hooks->timeUp) hooks->timeUp();
    DeactiveMob();
    // A runtime set directly on the controller wins over the context's. With neither, the stage
    // still ends but no progress is raised.
    RuntimeData* data = runtime;
    if (data == nullptr) {
        const GameplayContext* context = GameplayContext::Of(GetWorld());
        data = context != nullptr ? context->runtime : nullptr;
    }
    if (data != nullptr) data->LevelProgressPercentage.Set(kEndProgress);
}

// Called by each creature's signal. The count drops before the hole is scaled, so with 20
// announced the first swallow passes 19 and scales to 1.1.
void MobController::MobKilled() {
    --mobSpawned;
    ++swallowed_;
    BonusStageHooks* hooks = BonusStageHooks::Of(GetWorld());
    if (hooks != nullptr && hooks->incrementMobCount) hooks->incrementMobCount();
    if (hooks != nullptr && hooks->scaleHole) hooks->scaleHole(HoleScaleFor(mobSpawned));
    AudioAssistant::Shot(TypeSound::EAT);
    // No creature is left to chase, so the stage ends early and the spouts still to come stay
    // shut.
    if (mobSpawned <= 0) {
        StopRoutine(timeline_);
        timeline_ = {};
        EndRound();
    }
}

void MobController::BuffConsumed() {
    // At 0 BuffRoutine keeps ticking but spawns nothing more.
    --buffsCount;
}

}  // namespace sinkhole
