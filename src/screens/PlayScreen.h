// PlayScreen.h: an empty screen no part of the game opens; it has only the panel's own steps.
#pragma once

#include "uikit/UIPanel.h"

namespace sinkhole {

class PlayScreen final : public Panel<PlayScreen, UiPanelType::PlayScreen> {};

}  // namespace sinkhole
