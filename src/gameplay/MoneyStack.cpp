// MoneyStack.cpp: taking a bundle off a pile.
#include "gameplay/MoneyStack.h"

#include "platform/log/Log.h"

namespace sinkhole {

void MoneyStack::RemoveMoneyFromStack() {
    --onStack_;
    if (onStack_ < 0)
        log::Warn("selling", "oh no: pile '", Object().Name(), "' counts ", onStack_, " bundles");
}

}  // namespace sinkhole
