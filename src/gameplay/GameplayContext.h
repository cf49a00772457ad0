// GameplayContext.h: what the map-side gameplay components take from the running game, as one world service.
#pragma once

#include <functional>

namespace sinkhole {

class Collider;
class GameConfig;
class GameLedger;
class IPlayerHole;
class Random;
class RuntimeData;
class World;

// Set with World::SetService<GameplayContext> by whoever builds the level (the game, or a test). The holder
// needs the context and its `runtime` (it checks them when it starts, with MissingCollaborator); the rest
// are optional and say what happens without them: no `game` means unpriced props, no `ledger` no books, no
// `random` (or `incidentalRandom`) the component's own draws, no `showLevelEnd` no screen when a level ends.
struct GameplayContext {
    const GameConfig* game = nullptr;
    const GameConfig* halloweenGame = nullptr;
    RuntimeData* runtime = nullptr;  // the active mode's; replace it when the mode switches
    // The level of the saved user record: a prop is priced by it when it starts.
    std::function<int()> savedLevel;
    // True while the seasonal level manager runs the scene (the holder then reads the seasonal levels).
    std::function<bool()> isHalloween;
    Collider* holeBorder = nullptr;  // the hole's rim: collectibles pass through it until over the mouth
    IPlayerHole* hole = nullptr;
    // The last end-of-level prop fell in: the victory screen (false) or the bonus reward screen (true).
    std::function<void(bool bonusLevel)> showLevelEnd;
    // The last end-of-level prop of a seasonal level fell in: the seasonal victory screen.
    std::function<void()> showHalloweenLevelEnd;
    GameLedger* ledger = nullptr;
    Random* random = nullptr;  // the game's seeded draws; components keep their own when null
    // The draws whose number follows fine physics and timing, apart from `random`: the collectibles' wake
    // delays over the mouth (how often a prop slides on and off it), the spin of a sold prop's flight (how
    // many sales come before a progress point). They must not shift the draws that decide play (buff kinds,
    // seasonal tokens). The components' own draws when null.
    Random* incidentalRandom = nullptr;

    static GameplayContext* Of(World& world);
};

}  // namespace sinkhole
