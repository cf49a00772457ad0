// UiBootstrap.h: builds a world's interface: the UI root with its four layers, the panel manager, the loading
// cover, the sound player.
#pragma once

#include <filesystem>
#include <vector>

namespace sinkhole {

class AudioConfig;
class ComponentRegistry;
class World;
class GUIManager;

struct UiSetup {
    // The game's data folder: panel templates are read from <assets>/ui. Empty: no templates are read.
    std::filesystem::path assetsDir;
    bool withSoundPlayer = true;
    // The sound table the configuration loaded (ConfigManager::Audio); null leaves the player without
    // one (silent).
    const AudioConfig* sounds = nullptr;
    // Registrars of the panels and widgets that live outside this library (screens, popups, effects);
    // each runs once per world, before the templates that name their components are read.
    std::vector<void (*)(ComponentRegistry&)> extraComponents;
};

// Registers the interface's components (if not yet), loads the panel templates, and builds the root
// "UIRoot" (kept across scene loads) with the layers LayerScreen (0), LayerPopup (10), LayerNotify (20)
// and LayerLoading (30), the GUIManager, the loading cover from the "UILoading" template when there is
// one (switched off), a TweenDriver when the world has no tween manager, and the AudioAssistant.
GUIManager& BuildUi(World& world, const UiSetup& setup);

}  // namespace sinkhole
