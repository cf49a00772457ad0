// HalloweenUpgradingSiteBehavior.cpp: the pad's reactions to the hole.
#include "gameplay/HalloweenUpgradingSiteBehavior.h"
