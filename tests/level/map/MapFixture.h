// MapFixture.h: a world with the shipped configuration and every prop, map and layout template loaded.
#pragma once

#include <filesystem>
#include <memory>

#include "base/config/ConfigManager.h"
#include "level/map/MapBuilder.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/World.h"

namespace sinkhole::testing {

inline std::filesystem::path DataDir() {
    return std::filesystem::path(SINKHOLE_SOURCE_DIR) / "data";
}

// The configuration is read once for the whole test program; each fixture gets its own world.
inline const ConfigManager& ShippedConfig() {
    static const ConfigManager config = ConfigManager::Load(DataDir());
    return config;
}

// With a physics system, as in play, so colliders join a physics world.
struct MapWorld {
    World world;
    PhysicsSystem physics{world};
    MapBuilder builder{world};

    MapWorld() {
        RegisterMapComponents(world.Registry());
        builder.LoadContent(ShippedConfig().Obstacle, DataDir());
    }
};

}  // namespace sinkhole::testing
