// ILevelHole.h: what the level flow asks of the player's hole; the hole component implements it.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "gameplay/HoleEffect.h"
#include "gameplay/hole/MouthContents.h"

namespace sinkhole {

class GameObject;
class Transform;

class ILevelHole {
public:
    virtual ~ILevelHole() = default;
    // Puts the hole, at its base size and with an empty holder, on a map's level start point.
    virtual void ResetForNewMap(Transform& startPoint) = 0;
    // The first tap: the hole becomes playable.
    virtual void ResetForPlaying() = 0;
    // Walks (and grows) from one map's exit to the next map's start; calls `buildBridge` on the way
    // (half a second in) and `onComplete` at the end.
    virtual void MoveToNewMap(Transform& from, Transform& to, std::function<void()> buildBridge,
                              std::function<void()> onComplete) = 0;
    virtual void SetControllable(bool controllable) = 0;
    // Props through the mouth that the holder has not caught yet, read without touching them (added to
    // `bodies`): their sale value counts as held when the level is saved, and they are left out of the
    // standing props; their level progress is counted with their money, or a level saved with props in the
    // mouth could never reach its end after a restart.
    virtual MouthContents ReadMouth(std::vector<const GameObject*>& bodies) const = 0;
    virtual void SellAllObstaclesCollected() = 0;
    // The hole's current uniform scale.
    virtual float Scale() const = 0;
    // Props, end-of-level props and the like under `root` just came into the world: the hole readies
    // them to be swallowed (collision layers). The flow calls it after every spawn of a map's content.
    virtual void PrepareCollectibles(GameObject& root) { (void)root; }
    // A buff started or ended: the hole recomputes that statistic from the runtime data.
    virtual void RecalculateHoleSpeedWithRuntimeData() {}
    virtual void RecalculateHoleScaleWithRuntimeData() {}
    virtual void RecalculateHoleCapacityWithRuntimeData() {}
    virtual void ShowUpgradeFX(HoleEffect::FXType type) { (void)type; }
    // Where the hole stands (buff pick-ups drop there).
    virtual glm::vec3 Position() const { return glm::vec3(0.0f); }
};

}  // namespace sinkhole
