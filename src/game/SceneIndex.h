// SceneIndex.h: the game's three scenes by build index.
#pragma once

#include <cstdint>

namespace sinkhole {

enum class SceneIndex : std::int32_t { None = -1, Splash = 0, Gameplay = 1, Halloween = 2 };

}  // namespace sinkhole
