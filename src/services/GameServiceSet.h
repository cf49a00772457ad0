// GameServiceSet.h: the game's services held together, and the set the game starts with.
#pragma once

#include <memory>

#include "services/RemoteConfigManager.h"
#include "services/ServiceInterfaces.h"

namespace sinkhole {

class EventLog;

struct GameServiceSet {
    std::unique_ptr<IAdManager> ads;
    std::unique_ptr<IAppOpenAds> appOpenAds;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<ICloudServices> cloud;
    std::unique_ptr<IPushNotifications> notifications;
    std::unique_ptr<RemoteConfigManager> remoteConfig;

    // Analytics and attribution through the simulated SDKs into `events` (the local event log; null: the
    // events go nowhere), remote configuration with its defaults, and "not available" stand-ins for the rest.
    static GameServiceSet Default(EventLog* events);
};

}  // namespace sinkhole
