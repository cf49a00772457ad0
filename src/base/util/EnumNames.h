// EnumNames.h: the name table an enumeration publishes so text can be turned back into its values.
#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace sinkhole {

// Specialise for an enumeration E with
//   static std::span<const std::pair<std::string_view, E>> Get();
// listing every value with its name as written in data files.
template <typename E>
struct EnumNames;

template <typename E>
using EnumNameTable = std::span<const std::pair<std::string_view, E>>;

}  // namespace sinkhole
