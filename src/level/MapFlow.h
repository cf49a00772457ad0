// MapFlow.h: a map's part in the level flow: its props, its placement as main or preview map, the
// end-of-level props, the bridge to the next map and the snapshot of its standing props.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/data/Obstacledata.h"
#include "level/LevelContext.h"
#include "platform/runtime/Component.h"

namespace sinkhole {

class ILevelFlowServices;
class ILevelHole;
class GameConfig;
class MapController;
class ObstacleBehavior;

// Added by the loader to the root of every map it builds, next to the map's MapController. Everything it
// makes (props, end-of-level props, bridge pieces, confetti) lives under the map, and its timed work is
// a routine of this component, so all of it dies with the map.
class MapFlow : public Component {
public:
    static constexpr float kPreviewGap = 10.0f;  // between the main map's end and the preview's start
    static constexpr int kMaxBridgePieces = 256;
    static constexpr float kSunkBelow = 0.05f;  // a standing prop this far below the ground is sinking
    static constexpr float kBelowGroundRestorable = 1.0f;  // a saved prop lower than this is under the map

    MapFlow(const LevelContext& context, MapController& map) : context_(context), map_(&map) {}

    MapController& Map() const { return *map_; }
    // Why a saved prop cannot stand on this map (an unknown template, a scale not above 0, off the ground
    // or under it); empty when it can.
    std::string WhyNotRestorable(const Obstacledata& prop) const;
    std::string WhyNotRestorable(const Obstacledata& prop, std::size_t templateCount) const;

    // Nothing on a normal map (the bonus map places its creatures here).
    virtual void Init() {}
    // The player's first tap: on a normal map the main screen opens and the hole becomes playable.
    virtual void StartPlay(ILevelFlowServices& services, ILevelHole* hole);
    // Scale 1 at the origin; the layout of `level`, or on a first load with a level in progress the
    // props of the snapshot.
    virtual void SpawnAsMainMap(int level, bool firstTimeLoad = false);
    // Scale 1 at the origin, no props.
    virtual void SpawnAsMainBonusMap();
    // The layout of `layoutLevel`, scaled for the grown hole and placed beyond `previous`'s end.
    virtual void SpawnAsPreviewMap(const MapFlow& previous, int layoutLevel);
    // The same placement with no props.
    virtual void SpawnAsPreviewBonusMap(const MapFlow& previous);
    // The end-of-level props at the exit; made once, later calls return the same group.
    virtual GameObject* InstantiateObstacleForProgressNextLevel();
    // Writes the standing props, in hierarchy order, into the snapshot's obstaclesData, but those in
    // `leaveOut` (through the hole's mouth, counted as held); one sinking into the mouth but still above
    // the ground is written upright on the ground where it was.
    virtual void SaveObstacleData(const std::vector<const GameObject*>& leaveOut = {});

    // The standing props under the holder, in hierarchy order.
    std::vector<ObstacleBehavior*> StandingProps() const;
    GameObject* EndgameGroup() const;
    int EndgameSpawnCount() const { return endgameSpawns_; }

    // Starts the bridge towards `target` for a hole of scale `holeScale` (replaces a running one).
    void SpawnBridgePieces(glm::vec3 target, float holeScale);
    bool BridgeRunning() const;
    // The whole part of (target z - end z) / scale, plus 1; at least 1 when the target lies behind,
    // capped at kMaxBridgePieces. A scale that is not above 0 counts as 1.
    static int BridgePieceCount(float distanceZ, float holeScale);
    // The gradient (evenly spaced keys) at t in [0, 1]; white when it has no keys.
    static glm::vec4 EvaluateGradient(const std::vector<glm::vec4>& keys, float t);

protected:
    const LevelContext& Context() const { return context_; }
    // The layout, or on a first load of a level in progress (`restore`) the saved props, each made from
    // `prefix` + its entry in `templates`; a saved prop that cannot stand sends the level back to its
    // layout. `record` names the snapshot in the log.
    void SpawnMainProps(int level, bool restore, const std::vector<Obstacledata>* saved,
                        const std::string& layout, const std::vector<std::string>& templates,
                        const std::string& prefix, const char* record);
    // Placed beyond `previous`, scaled by `economy`'s scale curve (7 against 0).
    void PlaceBeyond(const MapFlow& previous, const GameConfig& economy);
    // The standing props that `keep` accepts, as the snapshot stores them.
    std::vector<Obstacledata> StandingPropData(const std::vector<const GameObject*>& leaveOut,
                                               const std::function<bool(const ObstacleBehavior&)>& keep) const;
    GameObject* InstantiateEndgame(const std::string& templateName);

private:
    Routine BridgeRoutine(glm::vec3 target, float scale);
    void SpawnBridgePiece(int index, int pieces, float scale);
    void SpawnConfetti(glm::vec3 at, float scale);
    void PlaceBeyond(const MapFlow& previous);
    Obstacledata DataOf(const ObstacleBehavior& prop) const;

protected:
    void ResetPose();

private:
    LevelContext context_;
    MapController* map_;
    Ref<GameObject> endgameGroup_;
    int endgameSpawns_ = 0;
    RoutineHandle bridge_{};
};

}  // namespace sinkhole
