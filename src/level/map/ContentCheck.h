// ContentCheck.h: the checks of the maps, layouts and templates the configuration names, made once at load.
#pragma once

#include <cstddef>

#include "base/config/LevelConfigurationDetailed.h"

namespace sinkhole {

class ConfigManager;
class TemplateLibrary;

// Props in one layout: those of one level.
inline constexpr std::size_t kMaxLayoutProps = kMaxPropsPerLevel;
// Half the side of the largest map ground, in metres.
inline constexpr float kMaxGroundHalfSize = 5000.0f;

// Every map, layout and template the configuration names must exist with what play needs: a map has a
// MapController and a box ground of positive size no larger than kMaxGroundHalfSize; a layout holds 1 to
// kMaxLayoutProps props, each at a finite place over the ground of the maps it is laid on and with a
// positive finite scale; the end-of-level props exist. Throws TemplateError (or
// ConfigError for a name the configuration gives that no template has), so the game stops at once
// instead of building a level that could never end.
void CheckLevelContent(const TemplateLibrary& library, const ConfigManager& config);

}  // namespace sinkhole
