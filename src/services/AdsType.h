// AdsType.h: the kinds of advertisement the attribution events tell apart.
#pragma once

namespace sinkhole {

enum class AdsType { Rewarded = 0, Interstitial = 1, Banner = 2, Aoa = 3 };

}  // namespace sinkhole
