// SceneComponents.h: the scene bridge's components by name for templates.
#pragma once

namespace sinkhole {
class ComponentRegistry;
}

namespace sinkhole::scene {

// Registers "MeshRenderer" and "GroundPatch" (their template forms are in their headers).
void RegisterSceneComponents(ComponentRegistry& registry);

}  // namespace sinkhole::scene
