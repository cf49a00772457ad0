// ConsumedObstacleHolder.h: the holder under the hole that swallowed bodies land in.
#pragma once

#include <vector>

#include "platform/reactive/ObservableValue.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

// Catching, stacking and counting come with the holder and selling work.
class ConsumedObstacleHolder : public Component {
public:
    ObservableValue<int> consumedObstacleCount{0};
    std::vector<Ref<GameObject>> ConsumedObstacles;  // last swallowed at the back
    GameObject* consumedObstacleContainer = nullptr;
    float baseLevelProgressPerObstacle = 0.0f;
};

}  // namespace sinkhole
