// HalloweenLevelScene.h: puts the seasonal level flow into the seasonal scene.
#pragma once

#include "level/LevelSceneBuilder.h"

namespace sinkhole {

// As BuildLevelScene, with the seasonal loader and manager over the seasonal snapshot.
LevelSceneParts BuildHalloweenLevelScene(World& world, GameManager& game, const ConfigManager& config,
                                         const std::filesystem::path& dataDir, ILevelHole* hole = nullptr,
                                         ILevelFlowServices* services = nullptr);

}  // namespace sinkhole
