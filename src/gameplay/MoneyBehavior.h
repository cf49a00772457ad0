// MoneyBehavior.h: a money bundle: thrown onto a pile as a kinematic trigger, then a loose body to swallow.
#pragma once

#include <vector>

#include "gameplay/CollectibleBehavior.h"
#include "platform/runtime/Ref.h"

namespace sinkhole {

class MoneyBehavior;
class MoneyStack;

// Bundles ready for reuse, kept by the pad that made them.
using MoneyPoolStack = std::vector<Ref<MoneyBehavior>>;

// Collected (once per use): leaves its pile, goes inactive, and returns to its pool, or is destroyed
// when it has none. The holder credits its Value.
class MoneyBehavior : public CollectibleBehavior {
public:
    MoneyPoolStack* MoneyPool = nullptr;  // set by its maker; must outlive the bundle

    double Value() const { return value_; }
    MoneyStack* CurrentMoneyStack() const { return currentMoneyStack_.Get(); }

    // Kinematic trigger worth `value`, counted on `stack` (which may be null).
    void Init(double value, MoneyStack* stack);
    // Loose: a solid body under physics, ready to be swallowed again.
    void Active();

protected:
    void OnCollected() override;

private:
    double value_ = 0.0;
    Ref<MoneyStack> currentMoneyStack_;
};

}  // namespace sinkhole
