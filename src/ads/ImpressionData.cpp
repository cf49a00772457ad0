// ImpressionData.cpp: building the impression record and handing it and the attribution events on.
#include "ads/ImpressionData.h"

#include "game/AnalyticManager.h"

namespace sinkhole {

// Copies what the network tells of an ad into the revenue record, and passes that record and the
// ads' impression and click events on to AnalyticManager. The format is set twice, as text in the
// record and as an enumerator when it is sent.
ImpressionData GetImpressionData(const AdInfo& ad, std::string country) {
    ImpressionData record;
    record.AdUnitIdentifier = ad.unit;
    record.NetworkName = ad.network;
    record.Placement = ad.placement;
    record.Revenue = ad.revenue;
    record.CountryCode = std::move(country);
    switch (ad.format) {
        case AdKind::Interstitial:
            record.AdFormat = "interstitial";
            break;
        case AdKind::Rewarded:
            record.AdFormat = "video_reward";
            break;
        default:
            record.AdFormat = "banner";
            break;
    }
    return record;
}

// The format comes from `kind`, not from the record's text, so pass the kind the record was built
// from: a rewarded ad has "video_reward" in the record and goes out as video_rewarded.
void SendRevenueEvent(const ImpressionData& record, AdKind kind) {
    const AdFormat format = kind == AdKind::Interstitial ? AdFormat::interstitial
                            : kind == AdKind::Rewarded   ? AdFormat::video_rewarded
                                                         : AdFormat::banner;
    AnalyticManager::SendAdRevenue(record, format);
}

void AttributionLogAdsImpression(AdsType type, std::string_view placement) {
    AnalyticManager::AttributionLogAdsImpression(type, placement);
}

void AttributionLogAdsClicked(AdsType type, std::string_view placement) {
    AnalyticManager::AttributionLogAdsClicked(type, placement);
}

}  // namespace sinkhole
