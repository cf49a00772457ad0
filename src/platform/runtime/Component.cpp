// Component.cpp: component accessors and enabling.
#include "platform/runtime/Component.h"

#include "platform/runtime/World.h"

namespace sinkhole {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
World& Component::GetWorld() const { return owner_->GetWorld(); }
const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ != nullptr && !destroyed_) owner_->GetWorld().SyncComponent(*this);
}

}  // namespace sinkhole
