// UpgradingSiteBehavior.cpp: the pad's reactions to the hole.
#include "gameplay/UpgradingSiteBehavior.h"
