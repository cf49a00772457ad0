// PopupTutorial.h: an empty popup no part of the game opens; it has only the panel's own steps.
#pragma once

#include "uikit/UIPanel.h"

namespace sinkhole {

class PopupTutorial final : public Panel<PopupTutorial, UiPanelType::PopupTutorial> {};

}  // namespace sinkhole
