// Component.cpp: component accessors and enabling.
#include "platform/runtime/Component.h"

#include "platform/log/Log.h"
#include "platform/runtime/World.h"

namespace sinkhole {

// Reaches the world, transform and name through the owning object, and passes enabling and
// routines on to the world. The accessors require an owner; the other methods check for one first.
Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
World& Component::GetWorld() const { return owner_->GetWorld(); }
const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is stored before the world is told. Without an owner, or once destroyed, only
    // the flag changes.
    if (owner_ != nullptr && !destroyed_) owner_->GetWorld().SyncComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner_ == nullptr || destroyed_ || !owner_->ActiveInHierarchy()) {
        log::Warn("runtime", "a routine cannot start on '", owner_ == nullptr ? std::string("?") : Name(),
                  "': its object is not active");
        return {};
    }
    // Passing this as the routine's owner is what lets StopAllRoutines find it.
    return GetWorld().Routines().Start(this, Name(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (owner_ != nullptr) GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (owner_ != nullptr) GetWorld().Routines().StopAll(this);
}

}  // namespace sinkhole
