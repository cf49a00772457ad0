// RegisterEffectComponents.cpp: the registry entries of this folder's components.
#include "ui/effects/RegisterEffectComponents.h"

#include "platform/runtime/ComponentRegistry.h"

namespace sinkhole {

void RegisterEffectComponents(ComponentRegistry& /*registry*/) {}

}  // namespace sinkhole
