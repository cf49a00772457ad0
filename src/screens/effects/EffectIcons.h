// EffectIcons.h: the overlay's pictures drawn in code: Halloween candy money and the four event tokens.
#pragma once

namespace sinkhole::ui {
class IconLibrary;
}

namespace sinkhole {

// Adds "candy", "token1", "token2", "token3" and "token4" (each a shape of its own: pumpkin, ghost, moon,
// bat) to the library unless it has them.
void AddEffectIcons(ui::IconLibrary& icons);

}  // namespace sinkhole
