// BonusLevelMapController.h: the bonus map's part in the level flow: its creatures, the countdown that
// starts the chase, and the end-of-level props that lead to the bonus reward.
#pragma once

#include "level/MapFlow.h"

namespace sinkhole {

class MobController;

// Added by the loader, in place of a plain MapFlow, to every bonus map it builds. As a preview it shows its
// indicator and stands empty; as the main map it has no props. Init (the flow's preview sequence) hides the
// indicator and places the creatures, once. The first tap hides the initial screen and opens the countdown;
// when the countdown completes the hole becomes playable, the creatures wake, the bonus screen opens for
// the stage and the chase starts. Its end-of-level props are marked as a bonus level's, so the last of them
// opens the bonus reward screen. Without a stage controller (content the load check refuses) the end-of-
// level props appear as soon as play starts, so the level can never stall.
class BonusLevelMapController : public MapFlow {
public:
    BonusLevelMapController(const LevelContext& context, MapController& map);

    MobController* mobController = nullptr;  // under the map; found when the controller is made
    GameObject* bonusLevelIndicator = nullptr;  // the map's child "BonusLevelIndicator"

    static constexpr const char* kIndicatorName = "BonusLevelIndicator";

    void Init() override;
    void StartPlay(ILevelFlowServices& services, ILevelHole* hole) override;
    void SpawnAsMainBonusMap() override;
    void SpawnAsPreviewBonusMap(const MapFlow& previous) override;
    GameObject* InstantiateObstacleForProgressNextLevel() override;

    bool PlayStarted() const { return playStarted_; }

private:
    void BeginChase(ILevelHole* hole);

    bool initialised_ = false;
    bool playStarted_ = false;
};

}  // namespace sinkhole
