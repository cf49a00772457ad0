// ShoppingSiteBehavior.cpp: the pad's reactions to the hole.
#include "gameplay/ShoppingSiteBehavior.h"
