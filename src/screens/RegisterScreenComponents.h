// RegisterScreenComponents.h: registers this folder's panel and widget components by name.
#pragma once

namespace sinkhole {

class ComponentRegistry;

void RegisterScreenComponents(ComponentRegistry& registry);

}  // namespace sinkhole
