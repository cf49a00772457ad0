// SellingSiteBehavior.cpp: the pad's reaction to the hole, bundles from sold props, the pool and the piles.
#include "gameplay/SellingSiteBehavior.h"

#include "game/MoneyInPlay.h"
#include "gameplay/GameplayContext.h"
#include "gameplay/ISiteVisitor.h"
#include "gameplay/MoneyStack.h"
#include "gameplay/ObstacleBehavior.h"
#include "gameplay/ParticleController.h"
#include "platform/core/Require.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/TemplateLibrary.h"
#include "platform/runtime/World.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenSystem.h"

namespace sinkhole {

namespace {
// Turns sold props into money bundles and pays them out in a sweep. A tagged visitor entering the
// trigger is given a landing point and a callback; when a prop lands, the callback picks a pile,
// takes a bundle from the pool and moves the prop's money ticket into it. The bundle then flies in
// two legs onto the pile and is activated there. Prices travel as tickets, so a ticket must have
// one holder at a time. Active bundles under the pool parent are what the value count and the
// sweep look at.
ISiteVisitor* VisitorOn(GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* visitor = dynamic_cast<ISiteVisitor*>(component.get())) return visitor;
    }
    return nullptr;
}
}  // namespace

// The pool component must exist before OnStart fills it. The piles are gathered here too, and a
// particle controller that was wired beforehand is kept.
void SellingSiteBehavior::OnCreate() {
    moneyPool = &Object().AddComponent<BundlePool>();
    moneyStacks = Object().GetComponentsInChildren<MoneyStack>(true);
    if (particleController == nullptr) particleController = GetComponentInChildren<ParticleController>(true);
}

Transform& SellingSiteBehavior::PoolParent() {
    return moneyPoolTransform != nullptr ? *moneyPoolTransform : GetTransform();
}

void SellingSiteBehavior::OnStart() {
    moneyPool->ready.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) {
        MoneyBehavior* bundle = MakeBundle();
        // A template that failed once would fail again, so stopping here avoids repeating the same
        // warning up to 50 times.
        if (bundle == nullptr) break;
        // Waiting bundles must be inactive: the value count and the sweep treat an active child as
        // money on the map.
        bundle->Object().SetActive(false);
        moneyPool->ready.push_back(Ref<MoneyBehavior>(bundle));
    }
}

MoneyBehavior* SellingSiteBehavior::MakeBundle() {
    World& world = GetWorld();
    const auto source = world.Templates().Find(moneyObject.name);
    if (source == nullptr) {
        log::Warn("selling", "pad '", Object().Name(), "' has no money bundle template '", moneyObject.name,
                  "'");
        return nullptr;
    }
    GameObject& object = world.Instantiate(*source, &PoolParent());
    auto* bundle = object.GetComponent<MoneyBehavior>();
    if (bundle == nullptr) {
        log::Warn("selling", "template '", moneyObject.name, "' carries no MoneyBehavior");
        // An instance without the component is destroyed, or it would stay behind under the pool
        // parent.
        world.Destroy(object);
        return nullptr;
    }
    bundle->MoneyPool = Ref<BundlePool>(moneyPool);
    return bundle;
}

// Handles in the pool may outlive their bundles, so dead ones are popped and skipped. When the
// pool runs dry a new bundle is made, which lets the total grow beyond 50; null comes back only if
// that fails.
MoneyBehavior* SellingSiteBehavior::TakeBundle() {
    while (!moneyPool->ready.empty()) {
        MoneyBehavior* bundle = moneyPool->ready.back().Get();
        moneyPool->ready.pop_back();
        if (bundle != nullptr) return bundle;
    }
    return MakeBundle();
}

void SellingSiteBehavior::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    ISiteVisitor* visitor = VisitorOn(other.Object());
    if (visitor == nullptr) return;
    const glm::vec3 target =
        obstacleToTarget != nullptr ? obstacleToTarget->Position() : GetTransform().Position();
    // The visitor receives the callback and may call it after the pad is gone, so it holds a
    // handle and checks it at the time of the sale.
    const Ref<SellingSiteBehavior> self(this);
    visitor->StartSellObstacleRoutine(target, [self](ObstacleBehavior& prop) {
        if (SellingSiteBehavior* pad = self.Get()) pad->OnObstacleSold(prop);
    });
    visitor->EnterSellingSite(true);
}

void SellingSiteBehavior::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (ISiteVisitor* visitor = VisitorOn(other.Object())) visitor->EnterSellingSite(false);
}

MoneyStack* SellingSiteBehavior::LeastFilledPile() const {
    MoneyStack* least = nullptr;
    const std::size_t count = moneyStacks.size();
    // Looking from the pile after the last one used, the first of the fewest wins.
    for (std::size_t k = 1; k <= count; ++k) {
        // With three piles of two bundles each and pile 0 used last, the order is 1, 2, 0 and pile
        // 1 wins. The initial `lastPile_` is the largest size_t, so adding 1 wraps to 0 and the
        // first search starts at the first pile. With no piles the loop never runs, so there is no
        // division by zero.
        MoneyStack* pile = moneyStacks[(lastPile_ + k) % count];
        if (pile == nullptr) continue;
        if (least == nullptr || pile->MoneyObjectsOnStack() < least->MoneyObjectsOnStack()) least = pile;
    }
    return least;
}

void SellingSiteBehavior::OnObstacleSold(ObstacleBehavior& prop) {
    MoneyStack* pile = LeastFilledPile();
    // The choice itself is const, so the turn is recorded here by finding the pile's index.
    for (std::size_t i = 0; i < moneyStacks.size(); ++i) {
        if (moneyStacks[i] == pile) lastPile_ = i;
    }
    MoneyBehavior* bundle = TakeBundle();
    if (bundle == nullptr) {
        // No bundle can be made: the sale is paid at once rather than lost.
        Money().Credit(prop.moneyTicket, MoneySource::DirectSale);
        prop.moneyTicket = {};
        return;
    }
    GameObject& object = bundle->Object();
    Transform& t = object.GetTransform();
    const glm::vec3 from =
        moneyFromTarget != nullptr ? moneyFromTarget->Position() : GetTransform().Position();
    // The bundle is moved while still inactive, so it does not show up where a reused one was last
    // left.
    t.SetPositionAndRotation(from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object.SetActive(true);
    // The ticket passes to the bundle before the prop's copy is cleared. If the prop kept it, its
    // OnDestroy would drop money that the bundle still has to pay.
    bundle->Init(prop.Price(), pile, prop.moneyTicket);
    prop.moneyTicket = {};  // the bundle holds the price now

    const glm::vec3 via = moneyToTarget != nullptr ? moneyToTarget->Position() : from;
    const float count = pile != nullptr ? static_cast<float>(pile->MoneyObjectsOnStack()) : 1.0f;
    const glm::vec3 base = pile != nullptr               ? pile->GetTransform().Position()
                           : obstacleToTarget != nullptr ? obstacleToTarget->Position()
                                                         : GetTransform().Position();
    // The height follows the pile's count as read after Init: a count of 3 gives 0.3 + 0.17 * 3 =
    // 0.81 above the base. Without a pile the count is taken as 1, which gives 0.47.
    const glm::vec3 onPile = base + glm::vec3(0.0f, kPileBaseLift + kPileStep * count, 0.0f);
    if (tween::TweenManager* tweens = tween::TweenSystem::Find(GetWorld())) {
        tween::SequenceHandle flight = tweens->NewSequence();
        flight.Append(tween::Move(*tweens, object, via, kLegSeconds).Ease(tween::EasingType::Linear));
        flight.Append(tween::Move(*tweens, object, onPile, kLegSeconds).Ease(tween::EasingType::Linear));
        // The flight lasts two legs of 0.5 s, and the bundle may be destroyed meanwhile, so the
        // landing step goes through a handle.
        const Ref<MoneyBehavior> flying(bundle);
        flight.AppendCallback([flying] {
            if (MoneyBehavior* landed = flying.Get()) landed->Active();
        });
        tween::BindTo(flight, object);
    } else {
        // Without a tween system the bundle is put at its final place and activated in the same
        // call.
        t.SetPosition(onPile);
        bundle->Active();
    }
    if (particleController != nullptr) particleController->EmitByObstacle(prop.color);
}

double SellingSiteBehavior::CalculateMoneyValueOfMoneyOnMap() const {
    const Transform& parent = moneyPoolTransform != nullptr ? *moneyPoolTransform : GetTransform();
    double value = 0.0;
    for (const Transform* child : parent.Children()) {
        if (!child->Object().ActiveSelf()) continue;
        // When no pool transform is wired the pad itself is the parent, so its other children turn
        // up here and are passed over for lacking the component.
        if (auto* bundle = child->Object().GetComponent<MoneyBehavior>()) value += bundle->Value();
    }
    return value;
}

MoneyInPlay& SellingSiteBehavior::Money() const {
    return Require(MoneyInPlay::Of(GetWorld()), "SellingSiteBehavior",
                   "the money owner (a MoneyInPlay world service)");
}

void SellingSiteBehavior::CollectAllMoneyOnMap() {
    MoneyInPlay& money = Money();
    for (Transform* child : PoolParent().Children()) {
        GameObject& object = child->Object();
        if (!object.ActiveSelf()) continue;
        auto* bundle = object.GetComponent<MoneyBehavior>();
        if (bundle == nullptr) continue;
        // The ticket is taken out of the bundle as it is credited, then the bundle leaves its pile
        // and is deactivated, which keeps it out of the next sweep.
        money.Credit(bundle->TakeTicket(), MoneySource::PadSweep);
        bundle->LeavePile();
        object.SetActive(false);
    }
}

}  // namespace sinkhole
