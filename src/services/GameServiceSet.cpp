// GameServiceSet.cpp: the services the game starts with.
#include "services/GameServiceSet.h"

#include "services/SdkServices.h"
#include "services/UnavailableServices.h"

namespace sinkhole {

// Builds a set in which every pointer is filled, so none starts null. Attribution and analytics
// write to the same event log, while the remote configuration still holds its built-in values,
// since nothing is fetched or activated here.
GameServiceSet GameServiceSet::Default(EventLog* events) {
    GameServiceSet set;
    set.ads = std::make_unique<UnavailableAds>();
    set.appOpenAds = std::make_unique<UnavailableAppOpenAds>();
    set.attribution = std::make_unique<SdkAttribution>(events);
    set.analytics = std::make_unique<SdkAnalytics>(events);
    set.cloud = std::make_unique<UnavailableCloudServices>();
    set.notifications = std::make_unique<UnavailableNotifications>();
    set.remoteConfig = std::make_unique<RemoteConfigManager>();
    return set;
}

}  // namespace sinkhole
