// ImpressionData.h: one paid impression as revenue reporting takes it, and the stand-ins that take the
// impression and the attribution ad events until those services are built.
#pragma once

#include <string>
#include <string_view>

#include "ads/AdTypes.h"
#include "platform/sdk/AdNetwork.h"

namespace sinkhole {

struct ImpressionData {
    std::string AdUnitIdentifier;  // never logged
    std::string NetworkName;
    std::string Placement;
    std::string CountryCode;
    std::string AdFormat;
    double Revenue = 0.0;
};

ImpressionData GetImpressionData(const AdInfo& ad, std::string country);

// Stand-ins: one log line each, saying the record or event goes nowhere yet.
void SendRevenueEvent(const ImpressionData& record);
void AttributionLogAdsImpression(AdsType type, std::string_view placement);
void AttributionLogAdsClicked(AdsType type, std::string_view placement);

}  // namespace sinkhole
