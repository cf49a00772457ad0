// TemporalData.h: the snapshots of a level in progress, one for the normal mode and one for Halloween.
#pragma once

#include <optional>
#include <vector>

#include "base/data/Obstacledata.h"

namespace sinkhole {

// The normal mode's level snapshot.
struct TemporalData {
    bool loadCompleteNewLevel = true;  // true: the next start loads levelToLoad afresh
    int levelToLoad = 1;
    double additionMoney = 0.0;  // money on the map and in the holder at the snapshot (already in TotalMoney)
    double TotalMoney = 0.0;
    std::optional<std::vector<Obstacledata>> obstaclesData;  // saved as null when absent
    int TotalScaleLevel = 0;
    int TotalSpeedLevel = 0;
    int TotalCapacityLevel = 0;
    int ScaleLevel = 0;
    int SpeedLevel = 0;
    int CapacityLevel = 0;
    float LevelProgressPercentage = 0.0f;
    int AdsUpgradeWatchedThisStage = 0;

    bool operator==(const TemporalData&) const = default;
};

// The Halloween mode's level snapshot: the same members, plus tokenCollected, which is always saved as 0.
struct TemporalHalloweenData {
    bool loadCompleteNewLevel = true;
    int levelToLoad = 1;
    double additionMoney = 0.0;
    double TotalMoney = 0.0;
    std::optional<std::vector<Obstacledata>> obstaclesData;
    int TotalScaleLevel = 0;
    int TotalSpeedLevel = 0;
    int TotalCapacityLevel = 0;
    int ScaleLevel = 0;
    int SpeedLevel = 0;
    int CapacityLevel = 0;
    float LevelProgressPercentage = 0.0f;
    int tokenCollected = 0;
    int AdsUpgradeWatchedThisStage = 0;

    bool operator==(const TemporalHalloweenData&) const = default;
};

}  // namespace sinkhole
