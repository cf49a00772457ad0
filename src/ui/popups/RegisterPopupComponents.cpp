// RegisterPopupComponents.cpp: the registry entries of this folder's components.
#include "ui/popups/RegisterPopupComponents.h"

#include "platform/runtime/ComponentRegistry.h"

namespace sinkhole {

void RegisterPopupComponents(ComponentRegistry& /*registry*/) {}

}  // namespace sinkhole
