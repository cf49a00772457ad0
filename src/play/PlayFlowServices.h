// PlayFlowServices.h: what the level flow calls in the playable scene: the real screens, camera, music and
// buff controller, the special offer and the rating prompt, the bonus level's screens.
#pragma once

#include <functional>

#include "level/LevelFlowServices.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

class BuffController;

// Lives in the gameplay scene, so the flow never calls a screen of a scene that is gone.
class PlayFlowServices final : public Component, public LevelFlowStandIns {
public:
    Ref<BuffController> buffs;  // the scene's; the stand-ins answer while it is not there
    // True once play has started (the hole's); empty: never. The offer never opens in play.
    std::function<bool()> inPlay;
    bool halloween = false;  // the seasonal scene's: its main screen, victory screen and music

    void AllowMapBuffs() override;
    void EndAllBuffs() override;
    void ActiveSpeedBuff() override;
    void ActiveScaleBuff() override;
    void ActiveCapacityBuff() override;
    void ActiveSellingBuff() override;
    void ShowInitialScreen(bool bonusGuide) override;
    void ShowMainScreen() override;
    void ShowOfflineReward() override;
    // Both wait in the panel manager's popup queue, so they never stack on each other or another popup.
    void ShowRatingPopup() override;
    void ShowSpecialOffer() override;
    void ShowBonusMainPreview() override;
    void CloseVictoryScreens() override;
    void SetBonusPreviewCamera(bool preview) override;
    void PlayMainMusic() override;
};

}  // namespace sinkhole
