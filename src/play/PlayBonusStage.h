// PlayBonusStage.h: the gameplay scene's link from the bonus stage on the map to the bonus screens and
// the hole.
#pragma once

#include "gameplay/BonusStageHooks.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class HoleBehavior;
class World;

// Lives in the gameplay scene and is the world's BonusStageHooks while it lives, so the stage never calls
// a screen of a scene that is gone.
class PlayBonusStage final : public Component {
public:
    BonusStageHooks hooks;

    void OnDestroy() override;
};

// Lets the creatures' layer meet only the hole's mover and sets the hooks: the bonus screens, the
// countdown popup and the hole's growth.
PlayBonusStage& AddBonusStage(World& world, HoleBehavior& hole);

}  // namespace sinkhole
