// RegisterScreenComponents.cpp: the registry entries of this folder's components.
#include "ui/screens/RegisterScreenComponents.h"

#include "platform/runtime/ComponentRegistry.h"

namespace sinkhole {

void RegisterScreenComponents(ComponentRegistry& /*registry*/) {}

}  // namespace sinkhole
