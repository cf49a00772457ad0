// ObstacleBehavior.h: a prop of a map: its tier, its template index, its price and its sale colour.
#pragma once

#include <glm/vec4.hpp>

#include "core/config/ItemTier.h"
#include "gameplay/CollectibleBehavior.h"

namespace sinkhole {

// Pricing from the level record (SetObstacleValue) and the sale trail come with the collectibles work.
class ObstacleBehavior : public CollectibleBehavior {
public:
    ItemTier itemTier = ItemTier::TIER1;
    int itemIndex = 0;  // index of the prop's template in obstacle.json (saved with the level)
    glm::vec4 color{1.0f};  // colour of the sparks when the prop is sold
    GameObject* trailFX = nullptr;  // the trail shown once the prop is sold

    double Price() const { return price_; }
    virtual void SetObstacleValue() {}

protected:
    double price_ = 0.0;
};

}  // namespace sinkhole
