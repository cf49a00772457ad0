// SellingSiteBehavior.h: a map's selling pad: where sold props land and where their money piles up.
#pragma once

#include <vector>

#include "gameplay/MoneyBehavior.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/FieldCodec.h"

namespace sinkhole {

class MoneyInPlay;

class MoneyStack;
class ObstacleBehavior;
class ParticleController;

// Its trigger reacts only to the hole's "Player" collider: arriving starts the hole's selling routine
// aimed at `obstacleToTarget` and tells the hole it is on the pad; leaving tells it it left. Each prop
// that lands becomes a bundle worth its price, flown onto the least-filled pile; among piles that hold as
// many, the turn goes round (so a hole that swallows every bundle as it lands still sees them spread
// over the piles, not stacked on the first), and each bundle is dropped one bundle's height above the
// last, never inside it. Bundles are pooled (50 made when the pad starts) and all live under
// `moneyPoolTransform`.
class SellingSiteBehavior : public Component {
public:
    static constexpr int kPoolSize = 50;
    static constexpr float kLegSeconds = 0.5f;
    static constexpr float kPileBaseLift = 0.3f;
    static constexpr float kPileStep = 0.17f;  // a bundle is 0.16 thick

    Transform* obstacleToTarget = nullptr;
    Transform* moneyFromTarget = nullptr;
    Transform* moneyToTarget = nullptr;
    Transform* moneyPoolTransform = nullptr;
    TemplateRef moneyObject;
    // The pad's money piles: the MoneyStack components among its children, found when it is made.
    std::vector<MoneyStack*> moneyStacks;
    ParticleController* particleController = nullptr;
    BundlePool* moneyPool = nullptr;  // on the pad's own object, made when the pad is created

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // A sold prop landed: a bundle of its price sets off for the least-filled pile.
    void OnObstacleSold(ObstacleBehavior& prop);
    // The pile with the fewest bundles; on a tie the first after the pile chosen last (in the pad's order);
    // null when the pad has none.
    MoneyStack* LeastFilledPile() const;
    // The value of every active bundle of this pad (flying or lying).
    double CalculateMoneyValueOfMoneyOnMap() const;
    // Credits every active bundle to Money (no selling buff) and deactivates it.
    void CollectAllMoneyOnMap();

private:
    // Sales and sweeps pay through it; a pad that sells without one is miswired.
    MoneyInPlay& Money() const;
    MoneyBehavior* TakeBundle();
    std::size_t lastPile_ = static_cast<std::size_t>(-1);  // the pile the last bundle went to
    MoneyBehavior* MakeBundle();
    Transform& PoolParent();
};

}  // namespace sinkhole
