// ObstacleBehavior.h: a prop of a map: its tier, its template index, its price and its sale colour.
#pragma once

#include <glm/vec4.hpp>

#include "base/config/ItemTier.h"
#include "game/MoneyInPlay.h"
#include "gameplay/CollectibleBehavior.h"

namespace sinkhole {

// Priced when it starts, from the level of the saved user record, and never again. Swallowed, it loses
// its physics and shrinks to 0.12; the holder keeps it inactive until it is sold, with its price waiting in
// the money owner under `moneyTicket` (dropped unpaid if the prop is destroyed before it is sold).
class ObstacleBehavior : public CollectibleBehavior {
public:
    static constexpr float kSwallowedScale = 0.12f;

    ItemTier itemTier = ItemTier::TIER1;
    int itemIndex = 0;  // index of the prop's template in obstacle.json (saved with the level)
    glm::vec4 color{1.0f};  // colour of the sparks when the prop is sold
    GameObject* trailFX = nullptr;  // the trail shown once the prop is sold
    MoneyTicket moneyTicket;  // its price, from the moment it is swallowed until it is paid
    glm::vec3 heldScale{1.0f};  // its world scale once swallowed, kept whatever the hole does meanwhile

    double Price() const { return price_; }
    // Capacity units and progress weight: 1, 2 or 3.
    int Units() const { return static_cast<int>(itemTier) + 1; }
    void OnStart() override;
    void OnDestroy() override;
    virtual void SetObstacleValue();
    void ShowTrail();

protected:
    void OnCollected() override;
    double price_ = 0.0;
};

}  // namespace sinkhole
