// PopupUpgrade.h: the popup of the upgrading pad: the speed, scale and capacity upgrade buttons.
#pragma once

#include "screens/UpgradePopup.h"

namespace sinkhole {

class PopupUpgrade final : public UpgradePopup<PopupUpgrade, UiPanelType::PopupUpgrade> {};

}  // namespace sinkhole
