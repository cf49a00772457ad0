// ShoppingSiteBehavior.h: a map's shop pad, where the player picks a skin.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

// Opening the skin shop and telling the hole come with the pads work.
class ShoppingSiteBehavior : public Component {};

}  // namespace sinkhole
