// UtilEnums.h: the small enumerations of the shared components (pools, removal, rotation, log colours).
#pragma once

#include <array>

#include "base/util/EnumNames.h"

namespace sinkhole {

// Named pools (the pool class itself is the engine's); None means "the pool named after the object".
enum class PoolId { None = 0 };
enum class TypeDestroy { Disable = 0, Despawn = 1, Destroy = 2 };
enum class RotateAxis { X = 0, Y = 1, Z = 2 };
enum class QfColor {
    White = 0,
    Black = 1,
    Red = 2,
    Green = 3,
    Blue = 4,
    Orange = 5,
    Violet = 6,
    Aqua = 7,
    Gray = 8,
    Magenta = 9,
    Purple = 10,
    Yellow = 11
};

template <>
struct EnumNames<PoolId> {
    static EnumNameTable<PoolId> Get() {
        static constexpr std::array<std::pair<std::string_view, PoolId>, 1> names{{{"None", PoolId::None}}};
        return names;
    }
};

template <>
struct EnumNames<TypeDestroy> {
    static EnumNameTable<TypeDestroy> Get() {
        static constexpr std::array<std::pair<std::string_view, TypeDestroy>, 3> names{
            {{"Disable", TypeDestroy::Disable},
             {"Despawn", TypeDestroy::Despawn},
             {"Destroy", TypeDestroy::Destroy}}};
        return names;
    }
};

template <>
struct EnumNames<RotateAxis> {
    static EnumNameTable<RotateAxis> Get() {
        static constexpr std::array<std::pair<std::string_view, RotateAxis>, 3> names{
            {{"X", RotateAxis::X}, {"Y", RotateAxis::Y}, {"Z", RotateAxis::Z}}};
        return names;
    }
};

}  // namespace sinkhole
