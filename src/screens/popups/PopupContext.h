// PopupContext.h: what the end-of-level screens and popups reach in the game: the game manager, the
// analytics and advertisement services, and the level manager's end of a level.
#pragma once

namespace sinkhole {

class GameManager;
class IAdManager;
class IAnalytics;
class World;

namespace popups {

// The game manager with its saved data, or null.
GameManager* GameWithData();
IAnalytics* Analytics(const World& world);
IAdManager* Ads(const World& world);
// Ends the level in play through the game manager's level manager; false (logged) when there is none.
bool EndCurrentLevel(GameManager& game, bool loadBonusLevel);

}  // namespace popups
}  // namespace sinkhole
