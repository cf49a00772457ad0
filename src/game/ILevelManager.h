// ILevelManager.h: what the game manager and the interface need of the playable scene's level manager.
#pragma once

namespace sinkhole {

// The level manager stores itself in GameManager::LevelManager when it is created (and clears it when
// destroyed); saving asks it to turn the live level into its mode's snapshot first.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;
    virtual bool IsHalloween() const = 0;
    virtual void SaveTemporalProgress() = 0;
    // The level is won: the hole walks on to the next map (the bonus map when asked and available).
    virtual void EndCurrentLevel(bool loadBonusLevel) = 0;
};

}  // namespace sinkhole
