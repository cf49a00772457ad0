// AdStack.h: the advertisement managers built together over one ad network.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "ads/AdManager.h"
#include "ads/AdTally.h"
#include "ads/AppOpenAdManager.h"
#include "ads/MediationController.h"

namespace sinkhole {

class DelayedCalls;
class RemoteConfigManager;

struct AdStackSetup {
    AdUnits units;  // never logged
    std::string sdkKey;  // never logged
    AdsNetwork network = AdsNetwork::Primary;
    int typeAdsUse = kAllMediationAdTypes;
    const RemoteConfigManager* remote = nullptr;
    std::function<void()> showNoInternet;
};

// Must go before the delayed calls and the network it was built with.
class AdStack {
public:
    AdStack(DelayedCalls& calls, IAdNetwork& network, AdStackSetup setup);
    AdStack(const AdStack&) = delete;
    AdStack& operator=(const AdStack&) = delete;

    AdManager& Ads() { return ads_; }
    const AdManager& Ads() const { return ads_; }
    MediationController& Mediation() { return mediation_; }
    AppOpenAdManager& AppOpen() { return appOpen_; }
    const AdTally& Tally() const { return tally_; }
    // {"interstitial": {...}, "rewarded": {...}, "banner": {...}, "app_open": {...}}
    void AddToReport(nlohmann::json& report) const { tally_.AddTo(report); }

private:
    AdTally tally_;
    AdManager ads_;
    MediationController mediation_;
    AppOpenAdManager appOpen_;
};

}  // namespace sinkhole
