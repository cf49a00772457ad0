// PopupContext.cpp: finding the game manager, the services and the level manager for the popups.
#include "screens/popups/PopupContext.h"

#include "game/GameContext.h"
#include "game/GameManager.h"
#include "game/ILevelManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"

namespace sinkhole::popups {

// Gives the popups null-tolerant access to the game. A game manager whose data is not there counts
// as no manager, so callers need one null check before reading data, and the service lookups give
// null when the world has no GameContext.
GameManager* GameWithData() {
    GameManager* game = GameManager::Existing();
    return game != nullptr && game->data ? game : nullptr;
}

IAnalytics* Analytics(const World& world) {
    const GameContext* context = world.GetService<GameContext>();
    return context != nullptr ? context->analytics : nullptr;
}

IAdManager* Ads(const World& world) {
    const GameContext* context = world.GetService<GameContext>();
    return context != nullptr ? context->ads : nullptr;
}

// The result only says that a level manager was there and was called.
bool EndCurrentLevel(GameManager& game, bool loadBonusLevel) {
    ILevelManager* manager = game.LevelManager;
    if (manager == nullptr) {
        log::Warn("ui", "no level manager in play: the level is not ended");
        return false;
    }
    manager->EndCurrentLevel(loadBonusLevel);
    return true;
}

}  // namespace sinkhole::popups
