// MoneyStack.h: one pile of money bundles on a selling pad.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

// Counts the bundles assigned to it; the pad sends each new bundle to its least-filled pile.
class MoneyStack : public Component {
public:
    int MoneyObjectsOnStack() const { return onStack_; }
    void AddMoneyToStack() { ++onStack_; }
    // Logs a line when the count goes below 0 and carries on.
    void RemoveMoneyFromStack();

private:
    int onStack_ = 0;
};

}  // namespace sinkhole
