// MoneyClaimFx.h: money icons that pop out of a spawn point, scatter, and fly into a money icon, crediting as
// they land.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "base/util/QFBehavior.h"
#include "game/MoneyInPlay.h"
#include "platform/time/Random.h"

namespace sinkhole {

class ComponentRegistry;
class Template;

// A self-contained effect (nothing in the game starts it yet). Positions are the transforms' world
// positions; the icons are made under this component's object.
class MoneyClaimFx final : public QFBehavior {
public:
    Transform* moneyIcon = nullptr;
    Transform* spawnTrans = nullptr;
    Transform* maxRdTrans = nullptr;
    Transform* minRdTrans = nullptr;
    std::string moneyIconTemplate;

    // `loops` icons, one every `interval` seconds, worth value / loops each (the last one also the
    // remainder). `spawn` (may be null) moves the spawn point, and the scatter box with it.
    void ClaimMoney(int value, Transform* spawn, int loops, float interval);
    int IconsInFlight() const { return inFlight_; }

    void OnStart() override;

private:
    Routine SpawnIcons(int value, glm::vec3 offset, int loops, float interval);
    void SpawnIcon(int worth, glm::vec3 offset);
    // `worth` waits in the money owner from the moment an icon pops out until it lands.
    MoneyTicket Wait(int worth);
    void Arrive(GameObject& icon, MoneyTicket ticket);

    glm::vec3 maxRdPos_{0.0f};
    glm::vec3 minRdPos_{0.0f};
    Random random_{7};
    int inFlight_ = 0;
    bool cornersTaken_ = false;
};

void RegisterMoneyClaimFx(ComponentRegistry& registry);

}  // namespace sinkhole
