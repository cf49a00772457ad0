// HalloweenTokenType.h: the four kinds of Halloween event token.
#pragma once

namespace sinkhole {

enum class HalloweenTokenType { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3 };

}  // namespace sinkhole
