// PlayFlowServices.h: what the level flow calls in the playable scene: the real screens, camera and music,
// with logged stand-ins for the parts still to come (buffs, offers, bonus screens).
#pragma once

#include "level/LevelFlowServices.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

// Lives in the gameplay scene, so the flow never calls a screen of a scene that is gone.
class PlayFlowServices final : public Component, public LevelFlowStandIns {
public:
    void ShowInitialScreen(bool bonusGuide) override;
    void ShowMainScreen() override;
    void ShowOfflineReward() override;
    void CloseVictoryScreens() override;
    void SetBonusPreviewCamera(bool preview) override;
    void PlayMainMusic() override;
};

}  // namespace sinkhole
