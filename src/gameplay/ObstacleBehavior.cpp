// ObstacleBehavior.cpp: pricing a prop, its reaction to being swallowed, and its sale trail.
#include "gameplay/ObstacleBehavior.h"

#include "base/config/GameConfig.h"
#include "gameplay/GameplayContext.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Ties a prop's life to its money: starting fixes the price, being swallowed strips the physics
// and shrinks it, and being destroyed drops a ticket that is still unpaid.
void ObstacleBehavior::OnStart() {
    CollectibleBehavior::OnStart();
    SetObstacleValue();
}

void ObstacleBehavior::OnDestroy() {
    if (!moneyTicket.Valid()) return;
    if (MoneyInPlay* money = MoneyInPlay::Of(GetWorld())) money->Drop(moneyTicket);
    moneyTicket = {};
}

// Without a context or game config the price keeps its earlier value, 0 at first; without a level
// source, level 1 is used.
void ObstacleBehavior::SetObstacleValue() {
    GameplayContext* context = Context();
    if (context == nullptr || context->game == nullptr) return;
    const int level = context->savedLevel ? context->savedLevel() : 1;
    price_ = context->game->GetObstaclePrice(level, itemTier);
}

void ObstacleBehavior::OnCollected() {
    World& world = GetWorld();
    if (Rigidbody* body = GetComponent<Rigidbody>()) world.Destroy(*body);
    if (Collider* collider = GetComponent<Collider>()) world.Destroy(*collider);
    // These cached pointers would otherwise still point at the components handed to Destroy just
    // above.
    thisRigidbody = nullptr;
    thisCollider = nullptr;
    Transform& t = GetTransform();
    t.SetLocalScale(t.LocalScale() * kSwallowedScale);
}

void ObstacleBehavior::ShowTrail() {
    if (trailFX != nullptr) trailFX->SetActive(true);
}

}  // namespace sinkhole
