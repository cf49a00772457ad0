// LevelHole.h: the built hole as the level flow sees it: placing it on a map, the walk, readying new props.
#pragma once

#include <memory>

#include "gameplay/hole/HoleBuilder.h"
#include "level/ILevelHole.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class PropKeeper;
class RuntimeData;

// Sits on the hole's root next to HoleBehavior and forwards the flow's calls to the hole's parts; keeps
// the runtime data the hole was initialised with alive for as long as the hole lives.
class LevelHole final : public Component, public ILevelHole {
public:
    // `keeper` (may be null) watches every prop readied for the hole and puts back the ones lost below the
    // map.
    LevelHole(const HoleParts& parts, std::shared_ptr<RuntimeData> runtime, PropKeeper* keeper);

    const HoleParts& Parts() const { return parts_; }
    PropKeeper* Keeper() const { return keeper_; }

    // A new map: the mouth switches bodies against this map's ground; the hole does the rest.
    void ResetForNewMap(Transform& startPoint) override;
    void ResetForPlaying() override;
    void MoveToNewMap(Transform& from, Transform& to, std::function<void()> buildBridge,
                      std::function<void()> onComplete) override;
    void SetControllable(bool controllable) override;
    MouthContents ReadMouth(std::vector<const GameObject*>& bodies) const override;
    // What the hole holds beyond Money: held and flying props, the credit queue and the mouth.
    double CalculateMoneyValueOfObjectsConsumed() const;
    void SellAllObstaclesCollected() override;
    float Scale() const override;
    // Puts the collectibles under `root` on the collectible layer and lets them pass through the rim.
    void PrepareCollectibles(GameObject& root) override;
    void RecalculateHoleSpeedWithRuntimeData() override;
    void RecalculateHoleScaleWithRuntimeData() override;
    void RecalculateHoleCapacityWithRuntimeData() override;
    void ShowUpgradeFX(HoleEffect::FXType type) override;
    glm::vec3 Position() const override;

private:
    HoleParts parts_;
    std::shared_ptr<RuntimeData> runtime_;
    PropKeeper* keeper_;
};

}  // namespace sinkhole
