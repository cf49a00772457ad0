// TypeKey.h: a cheap per-type key (the address of a per-type variable), used to look services up by type.
#pragma once

#include <type_traits>

namespace sinkhole {

using TypeKey = const void*;

namespace detail {
template <class T>
inline constexpr char kTypeKeyTag = 0;
}

template <class T>
constexpr TypeKey TypeKeyOf() {
    return &detail::kTypeKeyTag<std::remove_cv_t<T>>;
}

}  // namespace sinkhole
