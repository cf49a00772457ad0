// SkinBonusText.h: a skin's bonuses as the player reads them: 0.05 is "+5%".
#pragma once

#include <string>

#include "base/config/PlayerConfig.h"

namespace sinkhole {

class World;

// A fraction as a percentage with at most one decimal: 0.05 gives "5", 0.125 "12.5".
std::string PercentText(float fraction);
// The skin's bonuses in a few words for the shop: one bonus as "+5%" over "SPEED", several one to a line
// ("+5% SPEED"); empty for none.
std::string SkinBonusShort(const SkinDetail& detail);
// The player configuration's entry for `skin` in the world's configuration; all 0 when there is none.
SkinDetail SkinDetailOf(const World& world, int skin);

}  // namespace sinkhole
