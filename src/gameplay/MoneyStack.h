// MoneyStack.h: one pile of money bundles on a selling pad.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

// Stacking bundles comes with the holder and selling work.
class MoneyStack : public Component {
public:
    int MoneyObjectsOnStack() const { return onStack_; }

private:
    int onStack_ = 0;
};

}  // namespace sinkhole
