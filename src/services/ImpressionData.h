// ImpressionData.h: one paid advertisement impression as the revenue reporter receives it, and the formats
// whose revenue is batched apart.
#pragma once

#include <array>
#include <string>

namespace sinkhole {

struct ImpressionData {
    std::string AdFormat;  // "interstitial", "video_reward" or "banner"
    std::string AdUnitIdentifier;
    std::string CountryCode;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;  // US dollars
};

// Its value names are part of the stored keys ("revenueAd" + name).
enum class AdFormat { interstitial = 0, video_rewarded = 1, banner = 2 };
inline constexpr std::array<AdFormat, 3> kAdFormats{AdFormat::interstitial, AdFormat::video_rewarded,
                                                    AdFormat::banner};

inline const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::interstitial:
            return "interstitial";
        case AdFormat::video_rewarded:
            return "video_rewarded";
        case AdFormat::banner:
            return "banner";
    }
    return "interstitial";
}

}  // namespace sinkhole
