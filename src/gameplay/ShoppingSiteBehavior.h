// ShoppingSiteBehavior.h: a map's shop pad, where the player picks a skin: it opens the skin shop and tells
// the hole.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

class Collider;

// The hole enters: the shop popup opens (once the shop exists; until then the panel manager logs its
// absence once), then EnterShoppingSite(true); it leaves: the popup closes, then EnterShoppingSite(false).
class ShoppingSiteBehavior : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace sinkhole
