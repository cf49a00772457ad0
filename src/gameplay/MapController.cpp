// MapController.cpp: finds the map's selling site and drawn ground when the map is made.
#include "gameplay/MapController.h"

#include "gameplay/SellingSiteBehavior.h"
#include "platform/scene/GroundPatch.h"

namespace sinkhole {

void MapController::OnCreate() {
    if (sellingSite == nullptr && sellingPad != nullptr)
        sellingSite = sellingPad->Object().GetComponent<SellingSiteBehavior>();
    if (platformMesh == nullptr) {
        if (auto* patch = Object().GetComponentInChildren<scene::GroundPatch>(true))
            platformMesh = &patch->Object();
    }
}

}  // namespace sinkhole
