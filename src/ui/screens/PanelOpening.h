// PanelOpening.h: opening and closing a panel by id from the screens, for panels other pieces build.
#pragma once

#include "ui/UiPanelType.h"

namespace sinkhole {

class UIPanel;

// Opens the panel of `id` in the current world and runs its appear steps; null (the manager logs it once)
// when that panel has no template yet.
UIPanel* OpenPanelById(UiPanelType id);
// Closes the panel of `id` when it is showing; true when it was.
bool ClosePanelById(UiPanelType id);

}  // namespace sinkhole
