// SellingSiteBehavior.cpp: gathers the pad's money piles.
#include "gameplay/SellingSiteBehavior.h"

#include "gameplay/MoneyStack.h"

namespace sinkhole {

void SellingSiteBehavior::OnCreate() {
    moneyStacks = Object().GetComponentsInChildren<MoneyStack>(true);
}

}  // namespace sinkhole
