// MoneyBehavior.h: a money bundle: thrown onto a pile as a kinematic trigger, then a loose body to swallow.
#pragma once

#include <vector>

#include "game/MoneyInPlay.h"
#include "gameplay/CollectibleBehavior.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

class MoneyBehavior;
class MoneyStack;

// Bundles ready for reuse, kept on the object of the pad that made them; bundles reach it through a handle,
// so one that outlives its pad is simply destroyed when collected.
using MoneyPoolStack = std::vector<Ref<MoneyBehavior>>;
class BundlePool final : public Component {
public:
    MoneyPoolStack ready;
};

// Collected (once per use): leaves its pile, goes inactive, and returns to its pool, or is destroyed
// when it has none. Its value waits in the money owner under its ticket, which the holder hands on to the
// hole's credit queue.
class MoneyBehavior : public CollectibleBehavior {
public:
    Ref<BundlePool> MoneyPool;  // set by its maker

    double Value() const { return value_; }
    MoneyStack* CurrentMoneyStack() const { return currentMoneyStack_.Get(); }

    // Kinematic trigger worth `value`, counted on `stack` (which may be null). `ticket` is the sold prop's
    // price, which now waits on the pad; without one the bundle's value enters the money owner here.
    void Init(double value, MoneyStack* stack, MoneyTicket ticket = {});
    // Hands the value on (to the credit queue, or to a sweep of the pad); the bundle then holds none.
    MoneyTicket TakeTicket();
    // Loose: a solid body under physics, ready to be swallowed again.
    void Active();
    // No longer counted on its pile (collected, or swept off the pad at the level's end).
    void LeavePile();

    void OnDestroy() override;

protected:
    void OnCollected() override;

private:
    double value_ = 0.0;
    MoneyTicket ticket_;
    Ref<MoneyStack> currentMoneyStack_;
};

}  // namespace sinkhole
