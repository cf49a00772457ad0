// TriggerListener.h: the interface through which the physics world reports trigger enter and exit.
#pragma once

#include "platform/physics/PhysicsTypes.h"

namespace sinkhole::physics {

// Called after a fixed step, once per pair. When one body of the pair is a trigger it comes first.
// A listener may destroy or disable bodies from inside a call: later events naming them are dropped.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(BodyId trigger, BodyId other) = 0;
    virtual void OnTriggerExit(BodyId trigger, BodyId other) = 0;
};

}  // namespace sinkhole::physics
