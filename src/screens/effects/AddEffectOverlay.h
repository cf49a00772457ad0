// AddEffectOverlay.h: builds a gameplay scene's effect overlay from its templates.
#pragma once

#include <filesystem>

#include "screens/effects/EffectOverlay.h"

namespace sinkhole {

class World;

struct EffectOverlaySetup {
    // The game's data folder: the overlay's templates are read from <assetsDir>/ui/EffectOverlay the
    // first time (empty: they must be in the world's library already).
    std::filesystem::path assetsDir;
    EffectOverlayHooks hooks;
};

// The overlay's layer sits above the popups and below notifications and the loading cover.
inline constexpr int kEffectOverlaySortOrder = 15;

// Registers the effect components (if not yet), loads the templates, adds the overlay's pictures to the
// icon library, and makes the overlay, a root of the active scene (so it goes with the scene), with
// the hooks set. Throws DataFileError when the "EffectOverlay" template is missing or broken.
EffectOverlay& AddEffectOverlay(World& world, const EffectOverlaySetup& setup);

// The loading step alone (the template test uses it): once per world, then it does nothing.
void LoadEffectOverlayTemplates(World& world, const std::filesystem::path& assetsDir);

}  // namespace sinkhole
