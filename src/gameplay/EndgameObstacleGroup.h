// EndgameObstacleGroup.h: the parent of the end-of-level props; counts the ones not yet swallowed.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

struct GameplayContext;

// Counts its direct children that are end-of-level props when made. When the last one falls in, play ends
// (the context's hole) and the victory screen, or on a bonus level the bonus reward screen, is asked for:
// once, however many reports follow.
class EndgameObstacleGroup : public Component {
public:
    int obstacleCount = 0;
    bool isBonusLevel = false;

    void Init(bool bonusLevel) { isBonusLevel = bonusLevel; }
    void OnCreate() override;
    virtual void ObstacleCollected();
    bool LevelEnded() const { return ended_; }

protected:
    // The screen the level's end opens: the victory screen, or on a bonus level the bonus reward screen.
    virtual void ShowLevelEnd(GameplayContext& context);

private:
    bool ended_ = false;
};

}  // namespace sinkhole
