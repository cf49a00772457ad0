// MapController.h: the component on the root of every map: its named points, pads, ground and prop holder.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/FieldCodec.h"

namespace sinkhole {

class SellingSiteBehavior;

// The map's data as its template wires it. Spawning as main or preview map, the end-of-level props,
// the bridge and saving the standing props are the level flow's (MapFlow, beside this component).
class MapController : public Component {
public:
    Transform* obstacleHolderTransform = nullptr;  // parent of every prop of the map
    TemplateRef bridgePiece;  // one bridge segment
    std::vector<glm::vec4> gradient;  // bridge segment colours, first to last
    std::string tmpMat = "default";  // material copied for each bridge segment
    TemplateRef confetti;  // the firework beside bridge segments
    Transform* startPoint = nullptr;  // where the map begins; places a preview map
    Transform* endPoint = nullptr;  // where the map ends; the bridge starts here
    Transform* levelTransitionStartPoint = nullptr;  // where the hole stands when the level begins
    Transform* levelTransitionEndPoint = nullptr;  // the exit: end-of-level props, the hole leaves here
    Transform* sellingPad = nullptr;
    Transform* upgradePad = nullptr;
    GameObject* groundCollider = nullptr;  // the object carrying the ground's collider
    SellingSiteBehavior* sellingSite = nullptr;
    GameObject* platformMesh = nullptr;  // the drawn ground, found among the children when spawned

    void OnCreate() override;
};

}  // namespace sinkhole
