// ConsumedObstacleHolder.h: the holder under the hole that swallowed bodies land in.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "gameplay/ISiteVisitor.h"
#include "platform/reactive/ObservableValue.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/time/Random.h"

namespace sinkhole {

class Collider;
class IPlayerHole;
class ObstacleBehavior;
struct GameplayContext;

// Its object carries the catch volume, a trigger below the mouth. What lands there is sorted by kind:
// a prop ("Obstacles") is stacked, counted in capacity units (its tier + 1) and adds its share of the
// level's progress; a bundle ("Money") goes to the hole's credit queue; an end-of-level prop reports to
// its group. Each body is taken once, however often the volume reports it.
// Selling hands the props back last swallowed first (SellObstacleRoutine, run by the hole).
class ConsumedObstacleHolder : public Component {
public:
    static constexpr double kSellEverySeconds = 0.033;
    static constexpr float kSellFlightSeconds = 1.2f;
    static constexpr float kSellGrowth = 5.0f;
    static constexpr float kSellJumpHeight = 2.0f;

    ObservableValue<int> consumedObstacleCount{0};
    std::vector<Ref<GameObject>> ConsumedObstacles;  // last swallowed at the back
    GameObject* consumedObstacleContainer = nullptr;
    float baseLevelProgressPerObstacle = 0.0f;
    IPlayerHole* hole = nullptr;  // set by the hole that owns it
    std::function<void(GameObject& body)> onCaught;  // each body taken, before it leaves the physics world

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    // Takes a body that fell through the mouth; false when it is not one the holder takes, or was
    // already taken.
    bool Catch(GameObject& body);
    // The most recently swallowed prop, taken off the stack (its units leave the count); null when empty.
    GameObject* GetObstacleFromStack();
    // A new level: whatever is still held is sold first, then the count starts at 0 and the progress
    // share is computed for the level's tier counts.
    void ResetForNewLevel();
    // The sale value of the held props and of those flying to the pad.
    double CalculateMoneyValueOfObjectsConsumed() const;
    // Sells every held prop, and lands every one still flying, straight into Money (no selling buff).
    void SellAllObstaclesCollected();
    // One prop per 0.033 s flies from the hole to `target`; `sold` hears each as it lands. Ends when the
    // holder is empty.
    Routine SellObstacleRoutine(glm::vec3 target, ISiteVisitor::SoldCallback sold);

    int HeldCount() const;
    int FlyingCount() const;

private:
    void CatchProp(ObstacleBehavior& prop);
    void Launch(ObstacleBehavior& prop, glm::vec3 target, const ISiteVisitor::SoldCallback& sold);
    void Landed(ObstacleBehavior& prop, const ISiteVisitor::SoldCallback& sold);
    void CreditAndDestroy(ObstacleBehavior& prop);
    void DropDeadFlights();
    GameplayContext* Context() const;
    Random& Draws();  // what decides play (the seasonal tokens)
    Random& IncidentalDraws();  // the spins of sold props' flights

    std::vector<Ref<ObstacleBehavior>> flying_;
    Random ownRandom_{0x401d};
};

}  // namespace sinkhole
