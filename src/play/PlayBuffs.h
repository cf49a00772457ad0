// PlayBuffs.h: the gameplay scene's buff pieces: the hole's bursts, the pick-ups' layer and the controller.
#pragma once

namespace sinkhole {

class BuffController;
class World;
struct PlaySceneParts;
struct PlaySceneSetup;

// Adds the HoleEffect to the hole, lets the pick-up layer meet only the hole's mover, and puts the
// BuffController under the level manager's object, linked to the flow's services. Returns the controller.
BuffController& AddBuffs(World& world, const PlaySceneSetup& setup, PlaySceneParts& parts);

}  // namespace sinkhole
