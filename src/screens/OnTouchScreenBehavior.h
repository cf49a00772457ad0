// OnTouchScreenBehavior.h: the initial screen's tap latch: the first press anywhere starts play, once.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

// Every frame while switched on: when play has not been started yet and the primary pointer is down, or
// went down since the component was switched on (a tap pressed and released between two frames), it
// starts play (PlayLoopLinks::StartPlay). Presses while a popup shows belong to the popup. Switching the
// component off (the screen hiding) re-arms it.
class OnTouchScreenBehavior final : public Component {
public:
    bool load = false;

    void OnEnable() override;
    void OnFrame(double dt) override;
    void OnDisable() override;

private:
    unsigned pressesSeen_ = 0;
    bool pressesKnown_ = false;
    bool pressOnPopup_ = false;  // the pointer went down while a popup showed and is still down
};

}  // namespace sinkhole
