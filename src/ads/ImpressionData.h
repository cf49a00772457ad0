// ImpressionData.h: a paid impression turned into the revenue reporter's record, and the hand-over of that
// record and of the ads' attribution events to the game's analytics.
#pragma once

#include <string>
#include <string_view>

#include "ads/AdTypes.h"
#include "platform/sdk/AdNetwork.h"
#include "services/ImpressionData.h"

namespace sinkhole {

// The record of `ad` (unit, network, placement, revenue) in `country`, with its format text set.
ImpressionData GetImpressionData(const AdInfo& ad, std::string country);

// To the revenue reporter of the running game (none: the record goes nowhere).
void SendRevenueEvent(const ImpressionData& record, AdKind kind);
void AttributionLogAdsImpression(AdsType type, std::string_view placement);
void AttributionLogAdsClicked(AdsType type, std::string_view placement);

}  // namespace sinkhole
