// EndgameObstacleGroup.h: the parent of the end-of-level props; counts the ones not yet swallowed.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

// Counting down and ending the level come with the collectibles work.
class EndgameObstacleGroup : public Component {
public:
    int obstacleCount = 0;
    bool isBonusLevel = false;

    void Init(bool bonusLevel) { isBonusLevel = bonusLevel; }
    virtual void ObstacleCollected() {}
};

}  // namespace sinkhole
