// MobComponents.h: template fields of the bonus stage's components.
#pragma once

namespace sinkhole {

class ComponentRegistry;

void RegisterMobComponents(ComponentRegistry& registry);

}  // namespace sinkhole
