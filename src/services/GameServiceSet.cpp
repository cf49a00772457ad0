// GameServiceSet.cpp: the services the game starts with until the real ones are built.
#include "services/GameServiceSet.h"

#include "services/LogAnalytics.h"
#include "services/UnavailableServices.h"

namespace sinkhole {

GameServiceSet GameServiceSet::Default(std::string analyticsPrefix) {
    GameServiceSet set;
    set.attribution = std::make_unique<UnavailableAttribution>();
    set.analytics = std::make_unique<LogAnalytics>(std::move(analyticsPrefix));
    set.cloud = std::make_unique<UnavailableCloudServices>();
    set.notifications = std::make_unique<UnavailableNotifications>();
    set.remoteConfig = std::make_unique<RemoteConfigManager>();
    return set;
}

}  // namespace sinkhole
