// ConsumedObstacleHolder.cpp: catching, stacking and counting swallowed bodies, and handing props back for
// sale.
#include "gameplay/ConsumedObstacleHolder.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "feedback/AudioAssistant.h"
#include "feedback/QFVibrate.h"
#include "game/MoneyInPlay.h"
#include "game/RuntimeData.h"
#include "gameplay/EndgameObstacleBehavior.h"
#include "gameplay/GameLedger.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/HalloweenObstacleBehavior.h"
#include "gameplay/HalloweenTokens.h"
#include "gameplay/IPlayerHole.h"
#include "gameplay/MoneyBehavior.h"
#include "gameplay/ObstacleBehavior.h"
#include "platform/core/Require.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/World.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole {

namespace {
// Takes swallowed bodies in through Catch, keeps props inactive on a stack and later flies them to
// a pad or pays for them directly. A prop's price travels as a money ticket: Held on the stack,
// ToPad in flight, and credited or handed over at the end. ConsumedObstacles and flying_ hold
// checked references, since a prop can be destroyed while it waits or flies. ResetForNewLevel has
// to run before a level's props are caught, because it sets the progress share that CatchProp
// adds.
QfHapticTypes ImpactOf(ItemTier tier) {
    switch (tier) {
        case ItemTier::TIER3:
            return QfHapticTypes::HeavyImpact;
        case ItemTier::TIER2:
            return QfHapticTypes::MediumImpact;
        default:
            return QfHapticTypes::LightImpact;
    }
}
}  // namespace

GameplayContext* ConsumedObstacleHolder::Context() const {
    return GameplayContext::Of(GetWorld());
}

Random& ConsumedObstacleHolder::Draws() {
    GameplayContext* context = Context();
    return context != nullptr && context->random != nullptr ? *context->random : ownRandom_;
}

// Without a context this falls back to the same generator as Draws, so the two then take turns on
// one sequence.
Random& ConsumedObstacleHolder::IncidentalDraws() {
    GameplayContext* context = Context();
    return context != nullptr && context->incidentalRandom != nullptr ? *context->incidentalRandom : ownRandom_;
}

void ConsumedObstacleHolder::OnCreate() {
    if (consumedObstacleContainer == nullptr)
        consumedObstacleContainer = &GetWorld().CreateObject("ConsumedObstacles", &GetTransform());
}

void ConsumedObstacleHolder::OnStart() {
    // What the holder cannot count without, checked once.
    constexpr std::string_view kWho = "ConsumedObstacleHolder";
    GameplayContext& context = Require(Context(), kWho, "a GameplayContext world service");
    Require(context.runtime, kWho, "the runtime data in its GameplayContext (the level's progress)");
    Require(MoneyInPlay::Of(GetWorld()), kWho, "the money owner (a MoneyInPlay world service)");
    // Comes after the checks because it reads the level from the runtime data and may credit
    // leftover props to the money owner.
    ResetForNewLevel();
    if (GameplayContext* context = Context(); context != nullptr && context->ledger != nullptr) {
        // The ledger keeps this function and may call it after the holder is gone; the checked
        // reference then gives 0.
        const Ref<ConsumedObstacleHolder> self(this);
        context->ledger->held = [self] { return self ? self->HeldCount() : 0; };
    }
}

void ConsumedObstacleHolder::OnTriggerEnter(Collider& other) {
    Catch(other.Object());
}

// The tag picks the branch and the component confirms it: a body tagged "Obstacles" or "Money"
// without its component is refused and not tried as another kind. In each branch IsCollected is
// tested before onCaught, so listeners hear of a body once.
bool ConsumedObstacleHolder::Catch(GameObject& body) {
    if (body.CompareTag("Obstacles")) {
        auto* prop = body.GetComponent<ObstacleBehavior>();
        if (prop == nullptr || prop->IsCollected()) return false;
        if (onCaught) onCaught(body);
        CatchProp(*prop);
        return true;
    }
    if (body.CompareTag("Money")) {
        auto* bundle = body.GetComponent<MoneyBehavior>();
        if (bundle == nullptr || bundle->IsCollected()) return false;
        // Read before TakeTicket, while the bundle still has its ticket; the ledger needs the
        // figure afterwards.
        const double value = bundle->Value();
        if (onCaught) onCaught(body);
        const MoneyTicket ticket = bundle->TakeTicket();
        bundle->Collected();
        AudioAssistant::Shot(TypeSound::MONEY);
        QFVibrate::Haptic(GetWorld(), QfHapticTypes::RigidImpact);
        if (GameplayContext* context = Context(); context != nullptr && context->ledger != nullptr)
            context->ledger->BundleSwallowed(value);
        MoneyInPlay* money = MoneyInPlay::Of(GetWorld());
        // Move is tried before the hole is looked at. With no hole, or when Move refuses, the
        // ticket goes to Credit instead.
        if (money != nullptr && money->Move(ticket, MoneyState::Queued) && hole != nullptr) {
            hole->AddMoneyToQueue(ticket);
        } else if (money != nullptr) {
            money->Credit(ticket, MoneySource::Bundle);  // no hole to queue it: paid at once
        }
        return true;
    }
    auto* endgame = body.GetComponent<EndgameObstacleBehavior>();
    if (endgame == nullptr || endgame->IsCollected()) return false;
    if (onCaught) onCaught(body);
    endgame->Collected();
    return true;
}

// Collected comes first, so further trigger reports of the same prop are turned away by Catch. The
// prop is stacked before the count changes, so whoever listens to the count already finds it in
// ConsumedObstacles.
void ConsumedObstacleHolder::CatchProp(ObstacleBehavior& prop) {
    prop.Collected();
    AudioAssistant::Shot(TypeSound::EAT);
    GameplayContext* context = Context();
    if (context != nullptr && context->runtime != nullptr) {
        ObservableValue<float>& progress = context->runtime->LevelProgressPercentage;
        progress.Set(progress.Value() + baseLevelProgressPerObstacle * static_cast<float>(prop.Units()));
    }
    QFVibrate::Haptic(GetWorld(), ImpactOf(prop.itemTier));
    if (context != nullptr && context->ledger != nullptr) context->ledger->PropSwallowed();
    if (dynamic_cast<HalloweenObstacleBehavior*>(&prop) != nullptr && context != nullptr &&
        context->runtime != nullptr && hole != nullptr) {
        // Only seasonal props draw, so ordinary ones do not advance the generator that decides
        // play.
        if (const auto token = DrawTokenDrop(Draws(), TokenCounts(*context->runtime)))
            hole->CollectHalloweenToken(*token);
    }
    GameObject& object = prop.Object();
    // A prop that already carries a valid ticket keeps it, so its price is not entered twice.
    if (MoneyInPlay* money = MoneyInPlay::Of(GetWorld()); money != nullptr && !prop.moneyTicket.Valid())
        prop.moneyTicket = money->Enter(MoneyState::Held, prop.Price());
    // The world scale, taken before the prop hangs under the container; Launch restores it when
    // the prop is detached again.
    prop.heldScale = object.GetTransform().LossyScale();
    ConsumedObstacles.push_back(Ref<GameObject>(&object));
    object.GetTransform().SetParent(&consumedObstacleContainer->GetTransform(), true);
    object.SetActive(false);
    // Last: the hole's capacity check runs inside this and may close the lid.
    consumedObstacleCount.Set(consumedObstacleCount.Value() + prop.Units());
}

// The object comes back still inactive and still under the container; Launch undoes both. Its
// units leave the count here, at the start of the sale, not on landing, which frees the room at
// once.
GameObject* ConsumedObstacleHolder::GetObstacleFromStack() {
    while (!ConsumedObstacles.empty()) {
        GameObject* object = ConsumedObstacles.back().Get();
        ConsumedObstacles.pop_back();
        auto* prop = object != nullptr ? object->GetComponent<ObstacleBehavior>() : nullptr;
        if (prop == nullptr) continue;  // destroyed by someone else while held
        if (GameplayContext* context = Context(); context != nullptr && context->ledger != nullptr)
            context->ledger->PropSold();
        consumedObstacleCount.Set(consumedObstacleCount.Value() - prop->Units());
        if (consumedObstacleCount.Value() < 0)
            log::Error("holder", "Oh no: the holder counts ", consumedObstacleCount.Value(), " units");
        return object;
    }
    return nullptr;
}

// Counts living props only, so it can be lower than ConsumedObstacles.size().
int ConsumedObstacleHolder::HeldCount() const {
    return static_cast<int>(std::count_if(ConsumedObstacles.begin(), ConsumedObstacles.end(),
                                          [](const Ref<GameObject>& held) { return held.Get() != nullptr; }));
}

int ConsumedObstacleHolder::FlyingCount() const {
    return static_cast<int>(std::count_if(flying_.begin(), flying_.end(),
                                          [](const Ref<ObstacleBehavior>& p) { return p.Get() != nullptr; }));
}

void ConsumedObstacleHolder::ResetForNewLevel() {
    // Anything still held or flying (swallowed on the walk to this map) is sold before the count starts
    // over, so it is neither lost nor counted against the new level.
    if (!ConsumedObstacles.empty() || FlyingCount() > 0) {
        log::Info("holder", "selling ", HeldCount() + FlyingCount(), " props left from the last level");
        SellAllObstaclesCollected();
    }
    // SellAllObstaclesCollected leaves the count alone, so it is cleared here, after the sale.
    consumedObstacleCount.Set(0);
    GameplayContext* context = Context();
    if (context == nullptr || context->runtime == nullptr) return;
    const bool seasonal = context->isHalloween && context->isHalloween();
    const GameConfig* config =
        seasonal && context->halloweenGame != nullptr ? context->halloweenGame : context->game;
    // Without a usable table the progress share keeps its last value, which is 0 at first.
    if (config == nullptr || config->LevelConfigList.empty()) return;
    const LevelConfigurationDetailed level =
        config->GetLevelConfigurationDetailedByLevel(context->runtime->Level.Value());
    // The weights match the units a prop counts for. With 10, 5 and 2 props of the three tiers the
    // sum is 10 + 10 + 6 = 26, so a tier-three prop adds 3/26, about 0.115, and all of them
    // together add 1.
    const int weighted =
        level.tierOneObstacleCount + 2 * level.tierTwoObstacleCount + 3 * level.tierThreeObstacleCount;
    baseLevelProgressPerObstacle = weighted > 0 ? 1.0f / static_cast<float>(weighted) : 0.0f;
}

double ConsumedObstacleHolder::CalculateMoneyValueOfObjectsConsumed() const {
    double value = 0.0;
    for (const Ref<GameObject>& held : ConsumedObstacles) {
        if (GameObject* object = held.Get()) {
            if (auto* prop = object->GetComponent<ObstacleBehavior>()) value += prop->Price();
        }
    }
    // Props in flight have left the stack but are not paid until they land, so they still belong
    // to the sum.
    for (const Ref<ObstacleBehavior>& flying : flying_) {
        if (ObstacleBehavior* prop = flying.Get()) value += prop->Price();
    }
    return value;
}

void ConsumedObstacleHolder::CreditAndDestroy(ObstacleBehavior& prop) {
    if (MoneyInPlay* money = MoneyInPlay::Of(GetWorld()))
        money->Credit(prop.moneyTicket, MoneySource::LevelEndSale);
    prop.moneyTicket = {};
    GetWorld().Destroy(prop.Object());
}

void ConsumedObstacleHolder::SellAllObstaclesCollected() {
    GameplayContext* context = Context();
    while (!ConsumedObstacles.empty()) {
        GameObject* object = ConsumedObstacles.back().Get();
        ConsumedObstacles.pop_back();
        auto* prop = object != nullptr ? object->GetComponent<ObstacleBehavior>() : nullptr;
        if (prop == nullptr) continue;
        if (context != nullptr && context->ledger != nullptr) context->ledger->PropSold();
        CreditAndDestroy(*prop);
    }
    // Props on their way to a pad would land on a map that is about to go: they are paid here instead.
    for (const Ref<ObstacleBehavior>& flying : flying_) {
        // No PropSold here: the ledger heard of these when GetObstacleFromStack took them off the
        // stack.
        if (ObstacleBehavior* prop = flying.Get()) CreditAndDestroy(*prop);
    }
    flying_.clear();
}

void ConsumedObstacleHolder::DropDeadFlights() {
    std::erase_if(flying_, [](const Ref<ObstacleBehavior>& p) { return p.Get() == nullptr; });
}

// Target and callback are taken by value because the routine lives on across its waits. The stack
// is read afresh each round, so props swallowed during the sale are sold too. With a 1.2 s flight
// and a launch every 0.033 s, up to about 36 props are in the air at once.
Routine ConsumedObstacleHolder::SellObstacleRoutine(glm::vec3 target, ISiteVisitor::SoldCallback sold) {
    while (GameObject* object = GetObstacleFromStack()) {
        if (auto* prop = object->GetComponent<ObstacleBehavior>()) Launch(*prop, target, sold);
        co_await WaitSeconds{kSellEverySeconds};
    }
}

void ConsumedObstacleHolder::Launch(ObstacleBehavior& prop, glm::vec3 target,
                                    const ISiteVisitor::SoldCallback& sold) {
    GameObject& object = prop.Object();
    Transform& t = object.GetTransform();
    t.SetParent(nullptr, true);
    // Its own swallowed size: the holder hangs under the hole's scaler, which may have grown since.
    t.SetLocalScale(prop.heldScale);
    object.SetActive(true);
    if (MoneyInPlay* money = MoneyInPlay::Of(GetWorld())) money->Move(prop.moneyTicket, MoneyState::ToPad);
    AudioAssistant::Shot(TypeSound::SELL);
    prop.ShowTrail();
    const Transform* spawn = hole != nullptr ? hole->SellSpawnPoint() : nullptr;
    t.SetPosition(spawn != nullptr ? spawn->Position() : GetTransform().Position());
    DropDeadFlights();
    // Listed before any flight starts, because without a tween system Landed runs right below and
    // takes the entry out again.
    flying_.push_back(Ref<ObstacleBehavior>(&prop));

    tween::TweenManager* tweens = tween::TweenSystem::Find(GetWorld());
    if (tweens == nullptr) {
        t.SetPosition(target);
        Landed(prop, sold);
        return;
    }
    // Grows from the restored size: a local scale of 0.4 ends at 2.0 on landing.
    tween::Scale(*tweens, object, t.LocalScale() * kSellGrowth, kSellFlightSeconds)
        .Ease(tween::EasingType::Linear);
    // Each angle lies between -360 and 360 degrees. The draw is an incidental one, so the spin
    // does not shift the seasonal token draws.
    const glm::quat turn = Transform::EulerToQuat(IncidentalDraws().InsideUnitSphere() * 360.0f);
    tween::Rotate(*tweens, object, turn, kSellFlightSeconds);
    const Ref<ConsumedObstacleHolder> self(this);
    const Ref<ObstacleBehavior> flyer(&prop);
    // Of the three tweens only the jump reports its end, so it alone decides the landing. The
    // callback holds checked references because the holder or the prop may go during the flight,
    // for instance when SellAllObstaclesCollected pays for it early.
    tween::Jump(*tweens, object, target, kSellJumpHeight, 1, kSellFlightSeconds)
        .Ease(tween::EasingType::Linear)
        .OnComplete([self, flyer, sold] {
            ConsumedObstacleHolder* holder = self.Get();
            ObstacleBehavior* landed = flyer.Get();
            if (holder != nullptr && landed != nullptr) holder->Landed(*landed, sold);
        });
}

void ConsumedObstacleHolder::Landed(ObstacleBehavior& prop, const ISiteVisitor::SoldCallback& sold) {
    // Leaves the list before `sold` runs, so a callback that asks for FlyingCount or the consumed
    // value no longer finds this prop. Dead entries go in the same pass.
    std::erase_if(flying_,
                  [&prop](const Ref<ObstacleBehavior>& p) { return p.Get() == &prop || p.Get() == nullptr; });
    QFVibrate::Haptic(GetWorld(), QfHapticTypes::RigidImpact);
    AudioAssistant::Shot(TypeSound::MONEYOUT);
    if (sold) sold(prop);
    // A pad that took the sale holds the price now; with no pad to take it, it is paid here.
    if (MoneyInPlay* money = MoneyInPlay::Of(GetWorld()))
        money->Credit(prop.moneyTicket, MoneySource::DirectSale);
    prop.moneyTicket = {};
    // Destroyed last, since both the callback and the credit still read the prop.
    GetWorld().Destroy(prop.Object());
}

}  // namespace sinkhole
