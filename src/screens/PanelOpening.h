// PanelOpening.h: opening a panel by id from the screens, for panels other pieces build later.
#pragma once

#include "uikit/UiPanelType.h"

namespace sinkhole {

class UIPanel;

// Opens the panel of `id` in the current world and runs its appear steps; null (the manager logs it once)
// when that panel has no template yet.
UIPanel* OpenPanelById(UiPanelType id);

}  // namespace sinkhole
