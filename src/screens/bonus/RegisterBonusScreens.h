// RegisterBonusScreens.h: the registry entries of the bonus level's screens.
#pragma once

namespace sinkhole {

class ComponentRegistry;

void RegisterBonusScreenComponents(ComponentRegistry& registry);

}  // namespace sinkhole
