// IPlayerHole.h: what the holder and the end-of-level props ask of the player's hole; the hole component
// implements it.
#pragma once

#include "base/data/HalloweenTokenType.h"
#include "game/MoneyInPlay.h"

namespace sinkhole {

class Transform;

class IPlayerHole {
public:
    virtual ~IPlayerHole() = default;
    // A money bundle fell in: its value (already moved to MoneyState::Queued) waits in the credit queue.
    virtual void AddMoneyToQueue(MoneyTicket ticket) = 0;
    // The last end-of-level prop fell in: play ends.
    virtual void CleanupForNewMapTransition() = 0;
    // Where a sold prop reappears before it flies to the pad (null: the hole's own position).
    virtual Transform* SellSpawnPoint() const = 0;
    // A seasonal prop dropped a token: its count goes up by one and the token shows (nothing by default).
    virtual void CollectHalloweenToken(HalloweenTokenType /*type*/) {}
};

}  // namespace sinkhole
