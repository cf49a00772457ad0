// Obstacledata.h: one standing prop in a saved level: where it stands, which template and which tier.
#pragma once

#include <glm/vec3.hpp>

#include "base/data/ItemTier.h"

namespace sinkhole {

struct Obstacledata {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler angles in degrees
    glm::vec3 scale{1.0f};  // local scale
    int itemIndex = 0;  // template index in the obstacle configuration
    ItemTier tier = ItemTier::TIER1;

    bool operator==(const Obstacledata&) const = default;
};

}  // namespace sinkhole
