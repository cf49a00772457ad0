// ShoppingSiteBehavior.h: a map's shop pad, where the player picks a skin: it opens the skin shop and tells
// the hole.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

class Collider;

// The hole in play enters: the shop popup opens and, only when it did, EnterShoppingSite(true); it leaves: the
// popup closes (which takes the hole out of the shop view), then EnterShoppingSite(false) in any case. A hole
// that came onto the pad out of play is left alone until it drives off and comes back.
class ShoppingSiteBehavior : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool visited_ = false;  // the hole on the pad was let in
};

}  // namespace sinkhole
