// AutoDestroy.cpp: timed removal of an object.
#include "base/util/AutoDestroy.h"

#include "base/util/PoolHelper.h"
#include "platform/runtime/ComponentRegistry.h"

namespace sinkhole {

// Removal is timed against the world's clock: this notes the start, OnFrame() compares it with the
// current time, and Action() removes the object in the chosen way. Clearing the flag lets a pooled
// or re-enabled object be timed again.
void AutoDestroy::Restart() {
    timeStart_ = GetWorld().Time();
    acted_ = false;
}

void AutoDestroy::OnFrame(double /*dt*/) {
    if (acted_) return;
    // Strictly more: with a timeOut of 1, exactly 1 second does not yet trigger it.
    if (GetWorld().Time() - timeStart_ > static_cast<double>(timeOut)) {
        // Set before Action(), which may destroy this object or lead to a Restart() whose cleared
        // flag must not be overwritten.
        acted_ = true;
        Action();
    }
}

void AutoDestroy::Action() {
    switch (typeDestroy) {
        case TypeDestroy::Disable:
            Object().SetActive(false);
            break;
        case TypeDestroy::Despawn:
            PoolHelper::Despawn(Object(), pool);
            break;
        case TypeDestroy::Destroy:
            GetWorld().Destroy(Object());
            break;
    }
}

void AutoDestroy::Register(ComponentRegistry& registry) {
    registry.Register<AutoDestroy>("AutoDestroy")
        .Optional("timeOut", &AutoDestroy::timeOut)
        .EnumField("typeDestroy", &AutoDestroy::typeDestroy,
                   {{"Disable", TypeDestroy::Disable},
                    {"Despawn", TypeDestroy::Despawn},
                    {"Destroy", TypeDestroy::Destroy}},
                   false)
        .EnumField("pool", &AutoDestroy::pool, {{"None", PoolId::None}}, false);
}

}  // namespace sinkhole
