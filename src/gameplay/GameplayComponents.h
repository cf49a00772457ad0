// GameplayComponents.h: the gameplay components by name for map and prop templates.
#pragma once

namespace sinkhole {

class ComponentRegistry;

// Registers ObstacleBehavior, EndgameObstacleBehavior, EndgameObstacleGroup, SellingSiteBehavior,
// MoneyStack, MoneyBehavior, MoneyHole, ParticleController, UpgradingSiteBehavior,
// HalloweenUpgradingSiteBehavior, ShoppingSiteBehavior, ConsumedObstacleHolder and MapController with their
// template fields.
void RegisterGameplayComponents(ComponentRegistry& registry);

}  // namespace sinkhole
