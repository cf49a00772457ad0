// LevelManagerHalloween.h: the level flow of the seasonal scene: its own levels, money and snapshot, no bonus
// levels, no rating prompt and no reward for time away.
#pragma once

#include "level/LevelManager.h"

namespace sinkhole {

struct TemporalHalloweenData;

// Saves only into the seasonal snapshot of its context (whose normal snapshot is null). The progress a
// level needs comes from the normal economy, as every other tuning but prices and level records.
class LevelManagerHalloween final : public LevelManager {
public:
    explicit LevelManagerHalloween(Setup setup);

    TemporalHalloweenData* temporalHalloweenData = nullptr;

    void OnStart() override;
    // `loadBonusLevel` is ignored: the next seasonal level follows.
    void LoadNextLevel(bool firstTimeLoad = false, bool loadBonusLevel = false) override;
    void EndCurrentLevel(bool loadBonusLevel = false) override;
    bool IsHalloween() const override { return true; }
    void SaveTemporalProgress() override;
};

}  // namespace sinkhole
