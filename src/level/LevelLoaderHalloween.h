// LevelLoaderHalloween.h: the seasonal scene's loader: seasonal maps only, and never a bonus map.
#pragma once

#include "level/LevelLoader.h"

namespace sinkhole {

class LevelLoaderHalloween final : public LevelLoader {
public:
    LevelLoaderHalloween(const LevelContext& context, ILevelHole* hole) : LevelLoader(context, hole) {
        bonusLevelsPlayable = false;
    }

    // The seasonal map of the level and, as its preview, the seasonal map of the level after it.
    void LoadNextLevelPlatform(int levelToLoad = -1, bool firstTimeLoad = false) override;
    // The seasonal mode has no bonus levels: the next seasonal level loads instead.
    void LoadBonusLevelPlatform() override;

protected:
    MapFlow& AddFlow(MapController& map) override;
};

}  // namespace sinkhole
