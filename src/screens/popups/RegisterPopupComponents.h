// RegisterPopupComponents.h: registers this folder's panel and widget components by name.
#pragma once

namespace sinkhole {

class ComponentRegistry;

void RegisterPopupComponents(ComponentRegistry& registry);

}  // namespace sinkhole
