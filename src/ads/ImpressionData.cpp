// ImpressionData.cpp: building the impression record, and the revenue and attribution stand-ins.
#include "ads/ImpressionData.h"

#include "platform/log/Log.h"

namespace sinkhole {

ImpressionData GetImpressionData(const AdInfo& ad, std::string country) {
    ImpressionData record;
    record.AdUnitIdentifier = ad.unit;
    record.NetworkName = ad.network;
    record.Placement = ad.placement;
    record.Revenue = ad.revenue;
    record.CountryCode = std::move(country);
    return record;
}

void SendRevenueEvent(const ImpressionData& record) {
    log::Info("ads", "revenue ", record.Revenue, " of a ", record.AdFormat,
              " impression not reported: ad revenue reporting is not built yet");
}

void AttributionLogAdsImpression(AdsType type, std::string_view placement) {
    log::Info("ads", AdsTypeName(type), " impression at ", placement,
              " not sent: attribution ad events are not built yet");
}

void AttributionLogAdsClicked(AdsType type, std::string_view placement) {
    log::Info("ads", AdsTypeName(type), " click at ", placement,
              " not sent: attribution ad events are not built yet");
}

}  // namespace sinkhole
