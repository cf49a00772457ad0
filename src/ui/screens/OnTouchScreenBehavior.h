// OnTouchScreenBehavior.h: the initial screen's tap latch: the first press anywhere starts play, once.
#pragma once

#include "platform/runtime/Component.h"

namespace sinkhole {

// Every frame while switched on: when play has not been started yet and the primary pointer is down, it
// starts play (PlayLoopLinks::StartPlay). Switching the component off (the screen hiding) re-arms it.
class OnTouchScreenBehavior final : public Component {
public:
    bool load = false;

    void OnFrame(double dt) override;
    void OnDisable() override;
};

}  // namespace sinkhole
