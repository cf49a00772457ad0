// PopupUpgradeHalloween.h: the seasonal upgrading pad's popup: the three upgrade buttons over the seasonal
// mode's money and levels.
#pragma once

#include "screens/UpgradePopup.h"

namespace sinkhole {

class PopupUpgradeHalloween final
    : public UpgradePopup<PopupUpgradeHalloween, UiPanelType::PopupUpgradeHalloween> {};

}  // namespace sinkhole
