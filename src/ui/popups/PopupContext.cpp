// PopupContext.cpp: finding the game manager, the services and the level manager for the popups.
#include "ui/popups/PopupContext.h"

#include "core/game/GameContext.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/World.h"

namespace sinkhole::popups {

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

bool EndCurrentLevel(GameManager& game, bool loadBonusLevel) {
    // The game manager knows its level manager only as the saving interface, which has no way to end a
    // level yet: the playable scene's manager is a LevelManager.
    auto* manager = dynamic_cast<LevelManager*>(game.LevelManager);
    if (manager == nullptr) {
        log::Warn("ui", "no level manager in play: the level is not ended");
        return false;
    }
    manager->EndCurrentLevel(loadBonusLevel);
    return true;
}

}  // namespace sinkhole::popups
