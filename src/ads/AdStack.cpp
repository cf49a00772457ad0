// AdStack.cpp: wiring the facade, the controller and the app-open manager to each other.
#include "ads/AdStack.h"

namespace sinkhole {

AdStack::AdStack(DelayedCalls& calls, IAdNetwork& network, AdStackSetup setup)
    : mediation_(calls, network, ads_, tally_), appOpen_(calls, network, ads_, tally_, setup.remote) {
    mediation_.units = setup.units;
    mediation_.sdkKey = std::move(setup.sdkKey);
    mediation_.typeAdsUse = setup.typeAdsUse;
    mediation_.appOpen = &appOpen_;
    appOpen_.AppOpenAdUnitId = setup.units.appOpen;
    ads_.network = setup.network;
    ads_.mediation = &mediation_;
    ads_.showNoInternet = std::move(setup.showNoInternet);
}

}  // namespace sinkhole
