// HalloweenMapController.h: a seasonal map's part in the level flow: seasonal layouts, props and end-of-level
// props, and the seasonal snapshot of its standing props.
#pragma once

#include "level/MapFlow.h"

namespace sinkhole {

class HalloweenMapController final : public MapFlow {
public:
    using MapFlow::MapFlow;

    // The seasonal layout of `level`, or on a first load with a seasonal level in progress the seasonal
    // snapshot's props, made from the seasonal prop list.
    void SpawnAsMainMap(int level, bool firstTimeLoad = false) override;
    // The seasonal layout of `layoutLevel`, scaled by the seasonal economy's scale curve.
    void SpawnAsPreviewMap(const MapFlow& previous, int layoutLevel) override;
    // The seasonal end-of-level props (the seasonal economy names them).
    GameObject* InstantiateObstacleForProgressNextLevel() override;
    // Only the seasonal props, into the seasonal snapshot.
    void SaveObstacleData(const std::vector<const GameObject*>& leaveOut = {}) override;
};

}  // namespace sinkhole
