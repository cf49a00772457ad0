// BuffPopups.h: the kinds of buff pick-up and how a pick-up opens and closes its popup.
#pragma once

#include <functional>

namespace sinkhole {

// The same members, in the same order, as BuffConfig::BuffType.
enum class MapBuffType { SPEEDBUFF = 0, SCALEBUFF = 1, CAPACITYBUFF = 2, SPECIALBUFF = 3 };

// Pick-ups live on the map, their popups in the interface above it: the screens register the one
// implementation as a world service. `afterGrant` runs once the popup granted its reward.
class IBuffPopups {
public:
    virtual ~IBuffPopups() = default;
    virtual void Show(MapBuffType type, std::function<void()> afterGrant) = 0;
    virtual void UnShow(MapBuffType type) = 0;
};

namespace buff_layers {
// Pick-ups lie on their own layer, which meets only the hole's mover: props, money bundles and the hole's
// other parts never touch them.
constexpr int kPickup = 13;
}  // namespace buff_layers

}  // namespace sinkhole
